/*
 * Reads the write keys from the process environment at each call and registers each value with the
 * logger before returning it. Nothing is cached, so a changed variable shows at the next call.
 */
#include "analytics/PrivateKeys.hpp"

#include <cstdlib>

#include "log/Logger.hpp"

namespace vyn {
namespace {

std::string setting(const char* variable) {
    const char* value = std::getenv(variable);
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    std::string key = value != nullptr ? value : "";
    Logger::registerSecret(key);
    return key;
}

}  // namespace

const PrivateKeys::Segment& PrivateKeys::Segment::shared() {
    static const Segment instance;
    return instance;
}

std::string PrivateKeys::Segment::iosKey() const {
    return setting("VYN_ANALYTICS_WRITE_KEY");
}

std::string PrivateKeys::Segment::androidKey() const {
    return setting("VYN_ANALYTICS_WRITE_KEY_ANDROID");
}

}  // namespace vyn
