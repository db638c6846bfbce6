/*
 * Folds the four parts of the settings reply into a hash and a text form, vehicle types first.
 */
#include "settings/VYNSettingsVO.hpp"

#include "ValueHash.hpp"
#include "ValueText.hpp"

namespace vyn {

// Takes in the same four fields as the defaulted operator==, so equal replies hash alike.
std::int32_t VYNSettingsVO::hash() const {
    return ValueHash()
        .add(vehicleTypes)
        .add(userVehicleType)
        .add(userVehicleBrandAndMake)
        .add(userGeoFences)
        .value();
}

std::string VYNSettingsVO::description() const {
    return ValueText("VYNSettingsVO")
        .field("vehicleTypes", vehicleTypes)
        .field("userVehicleType", userVehicleType)
        .field("userVehicleBrandAndMake", userVehicleBrandAndMake)
        .field("userGeoFences", userGeoFences)
        .str();
}

}  // namespace vyn
