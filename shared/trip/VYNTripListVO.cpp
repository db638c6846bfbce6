/*
 * Hashes and prints the trip-list reply from its one field, the same one its equality compares.
 */
#include "trip/VYNTripListVO.hpp"

#include "ValueHash.hpp"
#include "ValueText.hpp"

namespace vyn {

std::int32_t VYNTripListVO::hash() const {
    return ValueHash().add(list).value();
}

std::string VYNTripListVO::description() const {
    return ValueText("VYNTripListVO").field("list", list).str();
}

}  // namespace vyn
