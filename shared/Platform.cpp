/*
 * Takes one reading of the device facts and copies it into the fields, which do not follow later
 * changes.
 */
#include "Platform.hpp"

#include "Constants.hpp"
#include "foundation/DeviceInfo.hpp"

namespace vyn {

Platform::Platform() : platform("iOS"), skdVersion(Constants::CONFIG::IOS_SDK_VERSION) {
    const auto facts = DeviceInfo::current();
    deviceMake = facts.systemName;
    osVersion = facts.systemVersion;
    // A model "iPhone" without a vendor identifier gives "iPhone/null".
    deviceId = facts.model + "/" +
               (facts.identifierForVendor ? facts.identifierForVendor->UUIDString() : std::string("null"));
}

}  // namespace vyn
