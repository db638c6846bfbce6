#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "home/vo/VYNScoreCategoryType.hpp"
#include "json/JsonField.hpp"
#include "trip/alerts/VYNTripAlertType.hpp"

namespace vyn {

// One performance tip of the lifetime score.
struct VYNPerformanceTipVO {
    std::optional<VYNScoreCategoryType> category;
    std::optional<VYNTripAlertType> alertType;
    std::optional<std::string> title;
    // The tip's text ("description"); named so because description() is the text form.
    std::optional<std::string> description_;

    bool operator==(const VYNPerformanceTipVO&) const = default;
    std::int32_t hash() const;
    std::string description() const;

    static constexpr auto jsonFields() {
        return std::tuple{jsonOptional("category", &VYNPerformanceTipVO::category),
                          jsonOptional("alert_type", &VYNPerformanceTipVO::alertType),
                          jsonOptional("title", &VYNPerformanceTipVO::title),
                          jsonOptional("description", &VYNPerformanceTipVO::description_)};
    }
};

}  // namespace vyn
