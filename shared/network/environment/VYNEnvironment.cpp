/*
 * Keeps the base URL of each environment in one process-wide table, filled from environment
 * variables on first use and guarded by a mutex. Both ways of setting a URL strip trailing
 * slashes, so a path such as "/home" can be appended directly.
 */
#include "network/environment/VYNEnvironment.hpp"

#include <cstdlib>
#include <mutex>

namespace vyn {
namespace {

struct BaseUrls {
    std::mutex mutex;
    std::array<std::string, 2> urls = {fromEnvironment("VYN_BASE_URL_PRODUCTION"),
                                       fromEnvironment("VYN_BASE_URL_TESTING")};

    static std::string fromEnvironment(const char* variable) {
        const char* value = std::getenv(variable);
        // An unset variable must become empty text here, since building a std::string from a null
        // pointer is undefined.
        std::string text = value == nullptr ? std::string() : std::string(value);
        while (!text.empty() && text.back() == '/') {
            text.pop_back();
        }
        return text;
    }
};

BaseUrls& baseUrls() {
    static BaseUrls instance;
    return instance;
}

}  // namespace

std::string_view name(VYNEnvironment environment) {
    return environment == VYNEnvironment::PRODUCTION ? "PRODUCTION" : "TESTING";
}

std::string baseUrl(VYNEnvironment environment) {
    auto& table = baseUrls();
    std::lock_guard lock(table.mutex);
    // Returns a copy made under the lock, so a later setBaseUrl cannot change it.
    return table.urls[static_cast<std::size_t>(environment)];
}

void setBaseUrl(VYNEnvironment environment, std::string url) {
    while (!url.empty() && url.back() == '/') {
        url.pop_back();
    }
    auto& table = baseUrls();
    std::lock_guard lock(table.mutex);
    table.urls[static_cast<std::size_t>(environment)] = std::move(url);
}

}  // namespace vyn
