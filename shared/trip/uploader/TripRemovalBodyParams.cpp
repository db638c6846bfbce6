/*
 * Hashes and prints the removal reason alone, leaving out the inherited body just as equality
 * does, so equal values hash alike.
 */
#include "trip/uploader/TripRemovalBodyParams.hpp"

#include "ValueHash.hpp"
#include "ValueText.hpp"

namespace vyn {

std::int32_t TripRemovalBodyParams::hash() const {
    return ValueHash().add(actualTripType).value();
}

std::string TripRemovalBodyParams::description() const {
    return ValueText("TripRemovalBodyParams").field("actualTripType", actualTripType).str();
}

}  // namespace vyn
