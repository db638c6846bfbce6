#pragma once

#include <optional>
#include <string>

#include "foundation/UUID.hpp"

namespace vyn {

// The facts the device tells about itself (the platform's current-device object). The host or a test sets
// them; until then the device is an iPhone on "iOS" "16.0" whose vendor identifier is a random UUID made once
// per process. Thread-safe.
class DeviceInfo {
public:
    struct Facts {
        std::string systemName = "iOS";
        std::string systemVersion = "16.0";
        std::string model = "iPhone";
        // Absent while the platform has none to give (for example before the first unlock).
        std::optional<UUID> identifierForVendor;

        bool operator==(const Facts&) const = default;
    };

    static Facts current();
    static void setCurrent(Facts facts);
    // Back to the defaults above (with a new vendor identifier).
    static void resetForTesting();
};

}  // namespace vyn
