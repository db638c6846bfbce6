#pragma once

#include <optional>
#include <source_location>
#include <string>
#include <string_view>

#include "foundation/AnyValue.hpp"

namespace vyn {

// The level of a log message; `value` is its tag.
enum class ZLogEvent { e = 0, i = 1, d = 2, v = 3, w = 4, s = 5 };

std::string value(ZLogEvent level);
std::optional<ZLogEvent> zLogEventFromRaw(int raw);

// The app layer's log facade. It decides by level whether a message qualifies and then writes nothing:
// diagnostics that leave the device go through the diagnostic events, never through here. The caller's
// location is filled in at the call site.
class ZLog {
public:
    static void e(const AnyValue& message, std::source_location where = std::source_location::current());
    static void i(const AnyValue& message, std::source_location where = std::source_location::current());
    static void d(const AnyValue& message, std::source_location where = std::source_location::current());
    static void v(const AnyValue& message, std::source_location where = std::source_location::current());
    static void w(const AnyValue& message, std::source_location where = std::source_location::current());
    static void s(const AnyValue& message, std::source_location where = std::source_location::current());

    static ZLogEvent logLevel;

    // Whether a message of `logType` qualifies under the current level.
    static bool qualifies(ZLogEvent logType);
    // The last "/"-separated component of a path.
    static std::string sourceFileName(std::string_view filePath);

private:
    static void printLog(const AnyValue& message, ZLogEvent logType, const std::source_location& where);
    static constexpr bool isLoggingEnabled = true;
};

}  // namespace vyn
