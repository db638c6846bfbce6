/*
 * Plain value for one reply, with optional fields so that a missing value stays distinct from an
 * empty string or list.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "json/JsonField.hpp"
#include "trip/alerts/VYNAlertTypeVO.hpp"
#include "trip/alerts/VYNAlertsVO.hpp"

namespace vyn {

// The trip-alerts reply.
struct VYNTripAlertVO {
    std::optional<std::string> navHeader;
    std::optional<std::string> navSubHeader;
    std::optional<std::vector<VYNAlertTypeVO>> alertTypes;
    std::optional<std::vector<VYNAlertsVO>> alerts;
    std::optional<std::string> route;

    // Picks up new fields by itself, whereas hash(), description() and jsonFields() list them by
    // hand.
    bool operator==(const VYNTripAlertVO&) const = default;
    std::int32_t hash() const;
    std::string description() const;

    static constexpr auto jsonFields() {
        // Pairs each snake_case JSON key with its member; renaming a member must leave the key as
        // it is.
        return std::tuple{jsonOptional("nav_header", &VYNTripAlertVO::navHeader),
                          jsonOptional("nav_sub_header", &VYNTripAlertVO::navSubHeader),
                          jsonOptional("alert_types", &VYNTripAlertVO::alertTypes),
                          jsonOptional("alerts", &VYNTripAlertVO::alerts),
                          jsonOptional("route", &VYNTripAlertVO::route)};
    }
};

}  // namespace vyn
