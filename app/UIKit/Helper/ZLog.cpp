/*
 * Judges log messages by level without writing them. The six level methods pass their message,
 * level and call site to printLog, which just asks qualifies. The threshold logLevel is shared by
 * the whole program and can be changed at run time; raising it lets more levels qualify.
 */
#include "UIKit/Helper/ZLog.hpp"

namespace vyn {

// The highest raw value, so at the start every level qualifies.
ZLogEvent ZLog::logLevel = ZLogEvent::s;

std::string value(ZLogEvent level) {
    switch (level) {
        case ZLogEvent::e:
            return "[\u203C\uFE0F]";
        case ZLogEvent::i:
            return "[\u2139\uFE0F]";
        case ZLogEvent::d:
            return "[\U0001F4AC]";
        case ZLogEvent::v:
            return "[\U0001F52C]";
        case ZLogEvent::w:
            return "[\u26A0\uFE0F]";
        case ZLogEvent::s:
            return "[\U0001F525]";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return {};
}

std::optional<ZLogEvent> zLogEventFromRaw(int raw) {
    // The cast below would accept other numbers too, so the range is checked first: 3 gives v, 6
    // gives nullopt.
    if (raw < 0 || raw > 5) {
        return std::nullopt;
    }
    return static_cast<ZLogEvent>(raw);
}

void ZLog::e(const AnyValue& message, std::source_location where) {
    printLog(message, ZLogEvent::e, where);
}
void ZLog::i(const AnyValue& message, std::source_location where) {
    printLog(message, ZLogEvent::i, where);
}
void ZLog::d(const AnyValue& message, std::source_location where) {
    printLog(message, ZLogEvent::d, where);
}
void ZLog::v(const AnyValue& message, std::source_location where) {
    printLog(message, ZLogEvent::v, where);
}
void ZLog::w(const AnyValue& message, std::source_location where) {
    printLog(message, ZLogEvent::w, where);
}
void ZLog::s(const AnyValue& message, std::source_location where) {
    printLog(message, ZLogEvent::s, where);
}

bool ZLog::qualifies(ZLogEvent logType) {
    // The threshold is inclusive: with logLevel at d (2), e, i and d qualify while v, w and s do
    // not.
    return isLoggingEnabled && static_cast<int>(logLevel) >= static_cast<int>(logType);
}

std::string ZLog::sourceFileName(std::string_view filePath) {
    auto slash = filePath.rfind('/');
    // "a/b.cpp" gives "b.cpp", a path without a slash comes back whole, and one ending in a slash
    // gives an empty string.
    return std::string(slash == std::string_view::npos ? filePath : filePath.substr(slash + 1));
}

void ZLog::printLog(const AnyValue&, ZLogEvent logType, const std::source_location&) {
    // Deciding is all the facade does: a qualifying message is not written anywhere either.
    (void)qualifies(logType);
}

}  // namespace vyn
