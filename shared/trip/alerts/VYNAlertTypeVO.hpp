/*
 * Describes one alert type that can be switched on in a trip's alert filter, read from JSON
 * through the key table in jsonFields().
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "json/JsonField.hpp"
#include "trip/alerts/VYNTripAlertType.hpp"

namespace vyn {

// One alert filter type offered for a trip.
struct VYNAlertTypeVO {
    std::optional<std::string> title;
    std::optional<std::string> icon;
    // An applied entry without a type matches no alert.
    std::optional<VYNTripAlertType> type;
    std::optional<bool> isDefault;

    // VYNTripAlertVM::filter() finds the entry to remove with this comparison, so entries of one
    // type with different titles are toggled separately.
    bool operator==(const VYNAlertTypeVO&) const = default;
    std::int32_t hash() const;
    std::string description() const;

    static constexpr auto jsonFields() {
        return std::tuple{jsonOptional("title", &VYNAlertTypeVO::title),
                          jsonOptional("icon", &VYNAlertTypeVO::icon),
                          jsonOptional("type", &VYNAlertTypeVO::type),
                          jsonOptional("is_default", &VYNAlertTypeVO::isDefault)};
    }
};

}  // namespace vyn
