/*
 * Builds the settings update from its three optional values and compares, hashes and prints it by
 * those values alone.
 */
#include "settings/VYNSettingData.hpp"

#include "ValueHash.hpp"
#include "ValueText.hpp"

namespace vyn {

// In the parentheses the names mean the parameters, which hide the members, so each move empties
// an argument and not a field.
VYNSettingData::VYNSettingData(std::optional<VYNVehicleType> vehicleType,
                               std::optional<std::string> brandAndMake,
                               std::optional<std::vector<VYNSettingGeofenceData>> geoFences)
    : VYNBaseBodyParam{""},
      vehicleType(vehicleType),
      brandAndMake(std::move(brandAndMake)),
      geoFences(std::move(geoFences)) {}

bool VYNSettingData::operator==(const VYNSettingData& other) const {
    return vehicleType == other.vehicleType && brandAndMake == other.brandAndMake &&
           geoFences == other.geoFences;
}

// Must cover the fields operator== compares and no others, or two equal updates could hash
// differently.
std::int32_t VYNSettingData::hash() const {
    return ValueHash().add(vehicleType).add(brandAndMake).add(geoFences).value();
}

std::string VYNSettingData::description() const {
    return ValueText("VYNSettingData")
        .field("vehicleType", vehicleType)
        .field("brandAndMake", brandAndMake)
        .field("geoFences", geoFences)
        .str();
}

}  // namespace vyn
