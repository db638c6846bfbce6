/*
 * Hashes and prints one trip's upload data, taking its six fields in declaration order, end time
 * before start time. A field added to the struct must be added to both methods by hand.
 */
#include "trip/uploader/TripDataVO.hpp"

#include "ValueHash.hpp"
#include "ValueText.hpp"

namespace vyn {

std::int32_t TripDataVO::hash() const {
    return ValueHash()
        .add(id)
        .add(endTime)
        .add(startTime)
        .add(falseTripDetectedAt)
        .add(gpsStateChange)
        .add(events)
        .value();
}

std::string TripDataVO::description() const {
    return ValueText("TripDataVO")
        .field("id", id)
        .field("endTime", endTime)
        .field("startTime", startTime)
        .field("falseTripDetectedAt", falseTripDetectedAt)
        .field("gpsStateChange", gpsStateChange)
        .field("events", events)
        .str();
}

}  // namespace vyn
