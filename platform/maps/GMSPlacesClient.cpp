/*
 * Forwards the client's static calls to one ApiKeyStore shared by the whole process.
 */
#include "maps/GMSPlacesClient.hpp"

#include "maps/ApiKeyStore.hpp"

namespace vyn {

namespace {

// Built on first use; C++ runs that initialisation once even when threads race.
ApiKeyStore& store() {
    static ApiKeyStore keys;
    return keys;
}

}  // namespace

bool GMSPlacesClient::provideAPIKey(const std::string& key) {
    return store().provide(key);
}

std::optional<std::string> GMSPlacesClient::apiKey() {
    return store().key();
}

int GMSPlacesClient::providedKeyCount() {
    return store().providedCount();
}

void GMSPlacesClient::resetForTesting() {
    store().reset();
}

}  // namespace vyn
