/*
 * Folds a vehicle type's title and kind into a hash and a text form, title first.
 */
#include "settings/VYNVehicleTypeVO.hpp"

#include "ValueHash.hpp"
#include "ValueText.hpp"

namespace vyn {

std::int32_t VYNVehicleTypeVO::hash() const {
    return ValueHash().add(title).add(vehicleType).value();
}

std::string VYNVehicleTypeVO::description() const {
    return ValueText("VYNVehicleTypeVO").field("title", title).field("vehicleType", vehicleType).str();
}

}  // namespace vyn
