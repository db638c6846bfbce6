/*
 * Routes the key calls to one process-wide store and works out the service's base URL from the
 * environment on each call.
 */
#include "maps/GMSServices.hpp"

#include <cstdlib>

#include "maps/ApiKeyStore.hpp"

namespace vyn {

namespace {

ApiKeyStore& store() {
    // Built on first use, which the language makes thread-safe for a local static.
    static ApiKeyStore keys;
    return keys;
}

constexpr const char* kDefaultBaseURL = "https://maps.googleapis.com";

}  // namespace

bool GMSServices::provideAPIKey(const std::string& key) {
    return store().provide(key);
}

std::optional<std::string> GMSServices::apiKey() {
    return store().key();
}

int GMSServices::providedKeyCount() {
    return store().providedCount();
}

std::string GMSServices::serviceBaseURL() {
    const char* configured = std::getenv("VYN_MAPS_BASE_URL");
    // An unset and an empty variable both select the default. A value of slashes alone ends up
    // empty below.
    std::string base = configured && *configured ? configured : kDefaultBaseURL;
    while (!base.empty() && base.back() == '/') {
        base.pop_back();
    }
    return base;
}

void GMSServices::resetForTesting() {
    store().reset();
}

}  // namespace vyn
