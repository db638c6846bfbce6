#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "json/JsonField.hpp"
#include "trip/alerts/VYNTripAlertType.hpp"

namespace vyn {

// The alert count of one kind in the trip score.
struct VYNAlertOverviewVO {
    std::optional<std::string> name;
    std::optional<std::string> category;
    // Absent reads as 0: equality, hash and text form treat the two alike.
    std::optional<std::int32_t> count;
    std::optional<VYNTripAlertType> alertType;

    bool operator==(const VYNAlertOverviewVO& other) const;
    std::int32_t hash() const;
    std::string description() const;

    static constexpr auto jsonFields() {
        return std::tuple{jsonOptional("name", &VYNAlertOverviewVO::name),
                          jsonOptional("category", &VYNAlertOverviewVO::category),
                          jsonOptional("count", &VYNAlertOverviewVO::count),
                          jsonOptional("alert_type", &VYNAlertOverviewVO::alertType)};
    }
};

}  // namespace vyn
