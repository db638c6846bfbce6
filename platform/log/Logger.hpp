#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "log/LogLevel.hpp"
#include "log/LogSink.hpp"

namespace vyn {

// The process-wide logging facade (over spdlog). Every line goes to the console sink and to each added sink;
// the list of sinks only grows. Callable from any thread.
//
// Secrets: a value handed to `registerSecret` (a token, a password) is replaced by "<redacted>" in every line
// before any sink sees it, as a last guard behind callers that already keep secrets out of their messages.
class Logger {
public:
    static void v(std::string_view message) { log(LogLevel::verbose, message); }
    static void d(std::string_view message) { log(LogLevel::debug, message); }
    static void i(std::string_view message) { log(LogLevel::info, message); }
    static void w(std::string_view message) { log(LogLevel::warning, message); }
    static void e(std::string_view message) { log(LogLevel::error, message); }
    static void log(LogLevel level, std::string_view message);

    static void addSink(std::shared_ptr<LogSink> sink);
    // Lines below this level reach no sink. Default: verbose (everything), or VYN_LOG_LEVEL (v, d, i, w, e).
    static void setMinimumLevel(LogLevel level);
    // Values shorter than four characters are ignored: redacting them would mangle ordinary text.
    static void registerSecret(std::string secret);
};

}  // namespace vyn
