/*
 * Captures device facts in the constructor and serves them through read-only accessors. With no
 * setters, an object keeps its first reading; a fresh one needs a new object.
 */
#pragma once

#include <cstdint>
#include <string>

#include "vyncore/VynCoreBase.hpp"

namespace vyn {

// The device facts at the moment the object is made.
class VynCorePlatform final : public VynCoreBase {
public:
    VynCorePlatform();

    // The text accessors return references into this object, valid only while it lives.
    const std::string& deviceId() const { return deviceId_; }
    const std::string& deviceMake() const { return deviceMake_; }
    const std::string& osVersion() const { return osVersion_; }
    const std::string& platform() const { return platform_; }
    std::int32_t skdVersion() const { return skdVersion_; }

private:
    std::string deviceId_;
    std::string deviceMake_;
    std::string osVersion_;
    std::string platform_;
    std::int32_t skdVersion_;
};

}  // namespace vyn
