/*
 * Folds the same five fields, in declaration order, into a hash and a debug text, so a field added
 * to the struct must be added to both chains.
 */
#include "trip/alerts/VYNTripAlertVO.hpp"

#include "ValueHash.hpp"
#include "ValueText.hpp"

namespace vyn {

std::int32_t VYNTripAlertVO::hash() const {
    return ValueHash().add(navHeader).add(navSubHeader).add(alertTypes).add(alerts).add(route).value();
}

std::string VYNTripAlertVO::description() const {
    return ValueText("VYNTripAlertVO")
        .field("navHeader", navHeader)
        .field("navSubHeader", navSubHeader)
        .field("alertTypes", alertTypes)
        .field("alerts", alerts)
        .field("route", route)
        .str();
}

}  // namespace vyn
