#pragma once

#include <optional>
#include <string>

namespace vyn {

// The place-search client of the map service. It only keeps its key (never logged): nothing in the app
// searches for places. Thread-safe.
class GMSPlacesClient {
public:
    // Keeps `key`; false (and nothing kept) for an empty key.
    static bool provideAPIKey(const std::string& key);
    static std::optional<std::string> apiKey();
    static int providedKeyCount();

    static void resetForTesting();
};

}  // namespace vyn
