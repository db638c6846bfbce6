/*
 * Hashes and prints a trip from its seven fields, the same set its defaulted equality compares; a
 * field added to the struct has to be added to both chains to count in the hash and show in the
 * text.
 */
#include "trip/VYNTripVO.hpp"

#include "ValueHash.hpp"
#include "ValueText.hpp"

namespace vyn {

std::int32_t VYNTripVO::hash() const {
    return ValueHash()
        .add(id)
        .add(startTime)
        .add(endTime)
        .add(driverScore)
        .add(category)
        .add(status)
        .add(isScored)
        .value();
}

std::string VYNTripVO::description() const {
    return ValueText("VYNTripVO")
        .field("id", id)
        .field("startTime", startTime)
        .field("endTime", endTime)
        .field("driverScore", driverScore)
        .field("category", category)
        .field("status", status)
        .field("isScored", isScored)
        .str();
}

}  // namespace vyn
