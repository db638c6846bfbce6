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
    // Never absent to a reader: absent is 0, and equality, hash and text form treat the two alike. Kept
    // optional so that a null in the reply reads as 0 and a 0 is left out when written.
    std::optional<std::int32_t> count;
    std::optional<VYNTripAlertType> alertType;

    std::int32_t countValue() const { return count.value_or(0); }
    // How a count is stored: 0 as absent.
    static std::optional<std::int32_t> storedCount(std::int32_t count) {
        return count == 0 ? std::nullopt : std::optional<std::int32_t>(count);
    }

    bool operator==(const VYNAlertOverviewVO& other) const;
    std::int32_t hash() const;
    std::string description() const;

    static constexpr auto jsonFields() {
        return std::tuple{jsonOptional("name", &VYNAlertOverviewVO::name),
                          jsonOptional("category", &VYNAlertOverviewVO::category),
                          jsonDefaulted("count", &VYNAlertOverviewVO::count),
                          jsonOptional("alert_type", &VYNAlertOverviewVO::alertType)};
    }
};

}  // namespace vyn
