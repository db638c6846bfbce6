#pragma once

#include <optional>
#include <string>

namespace vyn {

// The map kit's settings: the API key the app provides (kept for the map service's requests, never logged)
// and the map service's base URL, read from VYN_MAPS_BASE_URL at each request (default
// "https://maps.googleapis.com"). Thread-safe.
class GMSServices {
public:
    // Keeps `key` for later requests; false (and nothing kept) for an empty key.
    static bool provideAPIKey(const std::string& key);
    // The key last provided, if any.
    static std::optional<std::string> apiKey();
    // How many times a key was provided.
    static int providedKeyCount();
    static std::string serviceBaseURL();

    static void resetForTesting();
};

}  // namespace vyn
