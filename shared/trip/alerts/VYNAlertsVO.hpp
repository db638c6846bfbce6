/*
 * Carries one driving alert from JSON to the alert filter. jsonFields() binds ten keys to the
 * members, and VYNTripAlertVM copies the decoded alerts and selects among them by type. All fields
 * are optional, so a partly filled alert can still be held.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "json/JsonField.hpp"
#include "trip/alerts/VYNTripAlertSeverity.hpp"
#include "trip/alerts/VYNTripAlertType.hpp"

namespace vyn {

// One driving alert. `type` is read from "alert_type", `subTitle` from "sub_title".
struct VYNAlertsVO {
    std::optional<std::string> title;
    std::optional<std::string> subTitle;
    std::optional<VYNTripAlertSeverity> severity;
    // The one field the alert filter looks at: an alert without it is left out of
    // filteredAlerts(), whatever types are applied.
    std::optional<VYNTripAlertType> type;
    std::optional<std::string> icon;
    std::optional<std::int64_t> startTime;
    std::optional<std::int64_t> endTime;
    std::optional<double> lat;
    std::optional<double> lon;
    std::optional<std::string> rangeRoute;

    // Coordinates are compared exactly, with no tolerance, so a latitude of 12.5 differs from
    // 12.5001; two absent ones are equal.
    bool operator==(const VYNAlertsVO&) const = default;
    std::int32_t hash() const;
    std::string description() const;

    static constexpr auto jsonFields() {
        return std::tuple{jsonOptional("title", &VYNAlertsVO::title),
                          jsonOptional("sub_title", &VYNAlertsVO::subTitle),
                          jsonOptional("severity", &VYNAlertsVO::severity),
                          jsonOptional("alert_type", &VYNAlertsVO::type),
                          jsonOptional("icon", &VYNAlertsVO::icon),
                          jsonOptional("start_time", &VYNAlertsVO::startTime),
                          jsonOptional("end_time", &VYNAlertsVO::endTime),
                          jsonOptional("lat", &VYNAlertsVO::lat),
                          jsonOptional("lon", &VYNAlertsVO::lon),
                          jsonOptional("range_route", &VYNAlertsVO::rangeRoute)};
    }
};

}  // namespace vyn
