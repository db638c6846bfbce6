/*
 * Gathers the selectable vehicle types, the user's own vehicle and the saved places in one value,
 * and maps each part to its JSON key.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "json/JsonField.hpp"
#include "settings/VYNGeoFence.hpp"
#include "settings/VYNVehicleType.hpp"
#include "settings/VYNVehicleTypeVO.hpp"

namespace vyn {

// The settings reply.
struct VYNSettingsVO {
    // VynCoreVYNSettingsVO fills these fields by position, so reordering them means changing its
    // constructor too.
    std::optional<std::vector<VYNVehicleTypeVO>> vehicleTypes;
    std::optional<VYNVehicleType> userVehicleType;
    std::optional<std::string> userVehicleBrandAndMake;
    std::optional<std::vector<VYNGeoFence>> userGeoFences;

    bool operator==(const VYNSettingsVO&) const = default;
    std::int32_t hash() const;
    std::string description() const;

    // "vehicle_types" is the list to choose from, "vehicle_type" the user's single choice. The
    // last three keys are also those VYNSettingData writes.
    static constexpr auto jsonFields() {
        return std::tuple{jsonOptional("vehicle_types", &VYNSettingsVO::vehicleTypes),
                          jsonOptional("vehicle_type", &VYNSettingsVO::userVehicleType),
                          jsonOptional("brand_and_make", &VYNSettingsVO::userVehicleBrandAndMake),
                          jsonOptional("geo_fences", &VYNSettingsVO::userGeoFences)};
    }
};

}  // namespace vyn
