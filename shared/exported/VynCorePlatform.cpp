/*
 * Copies the platform facts into the object's own fields at construction, from a Platform that is
 * then dropped.
 */
#include "vyncore/VynCorePlatform.hpp"

#include "Platform.hpp"

namespace vyn {

VynCorePlatform::VynCorePlatform() {
    const Platform facts;
    deviceId_ = facts.deviceId;
    deviceMake_ = facts.deviceMake;
    osVersion_ = facts.osVersion;
    platform_ = facts.platform;
    skdVersion_ = facts.skdVersion;
}

}  // namespace vyn
