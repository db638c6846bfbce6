/*
 * Hashes and prints a driving alert field by field, in declaration order. Both chains name the ten
 * fields that the defaulted equality compares; one left out of hash() would let alerts that differ
 * in it alone share a hash.
 */
#include "trip/alerts/VYNAlertsVO.hpp"

#include "ValueHash.hpp"
#include "ValueText.hpp"

namespace vyn {

std::int32_t VYNAlertsVO::hash() const {
    return ValueHash()
        .add(title)
        .add(subTitle)
        .add(severity)
        .add(type)
        .add(icon)
        .add(startTime)
        .add(endTime)
        .add(lat)
        .add(lon)
        .add(rangeRoute)
        .value();
}

std::string VYNAlertsVO::description() const {
    return ValueText("VYNAlertsVO")
        .field("title", title)
        .field("subTitle", subTitle)
        .field("severity", severity)
        .field("type", type)
        .field("icon", icon)
        .field("startTime", startTime)
        .field("endTime", endTime)
        .field("lat", lat)
        .field("lon", lon)
        .field("rangeRoute", rangeRoute)
        .str();
}

}  // namespace vyn
