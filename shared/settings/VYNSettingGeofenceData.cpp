/*
 * Folds the four values of a place being sent into a hash and a text form, with the label last in
 * both.
 */
#include "settings/VYNSettingGeofenceData.hpp"

#include "ValueHash.hpp"
#include "ValueText.hpp"

namespace vyn {

std::int32_t VYNSettingGeofenceData::hash() const {
    return ValueHash().add(lat).add(lng).add(address).add(label).value();
}

std::string VYNSettingGeofenceData::description() const {
    return ValueText("VYNSettingGeofenceData")
        .field("lat", lat)
        .field("lng", lng)
        .field("address", address)
        .field("label", label)
        .str();
}

}  // namespace vyn
