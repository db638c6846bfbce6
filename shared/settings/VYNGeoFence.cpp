/*
 * Folds the four optional values of a saved place into one hash and one text form, both starting
 * with the label.
 */
#include "settings/VYNGeoFence.hpp"

#include "ValueHash.hpp"
#include "ValueText.hpp"

namespace vyn {

std::int32_t VYNGeoFence::hash() const {
    return ValueHash().add(label).add(lat).add(lng).add(address).value();
}

std::string VYNGeoFence::description() const {
    return ValueText("VYNGeoFence")
        .field("label", label)
        .field("lat", lat)
        .field("lng", lng)
        .field("address", address)
        .str();
}

}  // namespace vyn
