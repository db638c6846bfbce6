/*
 * Holds one trip as read from JSON, with each field optional so that absence stays distinct from a
 * value such as false or 0. jsonFields() pairs the JSON keys with the members, and KLPTripData
 * builds its display row from the result.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "home/vo/VYNScoreCategoryType.hpp"
#include "json/JsonField.hpp"

namespace vyn {

// One trip of the trip list (also the "trip_info" of the home reply). `driverScore` is read from "score".
struct VYNTripVO {
    std::optional<std::string> id;
    // KLPTripData hands this and endTime to the date formatter as milliseconds since the epoch.
    std::optional<std::int64_t> startTime;
    std::optional<std::int64_t> endTime;
    std::optional<std::string> driverScore;
    std::optional<VYNScoreCategoryType> category;
    // The exact text "ONGOING" makes KLPTripData show this status in place of the end time.
    std::optional<std::string> status;
    std::optional<bool> isScored;

    bool operator==(const VYNTripVO&) const = default;
    std::int32_t hash() const;
    std::string description() const;

    static constexpr auto jsonFields() {
        return std::tuple{jsonOptional("id", &VYNTripVO::id),
                          jsonOptional("start_time", &VYNTripVO::startTime),
                          jsonOptional("end_time", &VYNTripVO::endTime),
                          jsonOptional("score", &VYNTripVO::driverScore),
                          jsonOptional("category", &VYNTripVO::category),
                          jsonOptional("status", &VYNTripVO::status),
                          jsonOptional("is_scored", &VYNTripVO::isScored)};
    }
};

}  // namespace vyn
