/*
 * Pairs a title with a kind of car and maps both to JSON keys.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "json/JsonField.hpp"
#include "settings/VYNVehicleType.hpp"

namespace vyn {

// One selectable vehicle type.
struct VYNVehicleTypeVO {
    // Either value may be absent without the other. The exported constructor fills them by
    // position, title first.
    std::optional<std::string> title;
    std::optional<VYNVehicleType> vehicleType;

    bool operator==(const VYNVehicleTypeVO&) const = default;
    std::int32_t hash() const;
    std::string description() const;

    static constexpr auto jsonFields() {
        return std::tuple{jsonOptional("title", &VYNVehicleTypeVO::title),
                          jsonOptional("vehicle_type", &VYNVehicleTypeVO::vehicleType)};
    }
};

}  // namespace vyn
