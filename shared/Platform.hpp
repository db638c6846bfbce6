#pragma once

#include <cstdint>
#include <string>

namespace vyn {

// The device facts of the moment the object is made; every new instance reads the device again.
class Platform {
public:
    Platform();

    // Always "iOS".
    std::string platform;
    // The system name.
    std::string deviceMake;
    // The system version.
    std::string osVersion;
    // The model, "/", then the vendor identifier (or "null" while the device has none).
    std::string deviceId;
    // Always 2 (the name is spelled so).
    std::int32_t skdVersion;
};

}  // namespace vyn
