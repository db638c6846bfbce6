#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "json/JsonField.hpp"
#include "network/bodyParams/VYNBaseBodyParam.hpp"
#include "settings/VYNSettingGeofenceData.hpp"
#include "settings/VYNVehicleType.hpp"

namespace vyn {

// The body of the settings update: "body" (always the empty text) first, then only the values given. The
// values travel as given; nothing is checked or merged with what the server holds. Equality, hash and text
// form leave out `body`.
struct VYNSettingData : VYNBaseBodyParam {
    std::optional<VYNVehicleType> vehicleType;
    std::optional<std::string> brandAndMake;
    std::optional<std::vector<VYNSettingGeofenceData>> geoFences;

    VYNSettingData() = default;
    VYNSettingData(std::optional<VYNVehicleType> vehicleType, std::optional<std::string> brandAndMake,
                   std::optional<std::vector<VYNSettingGeofenceData>> geoFences);

    bool operator==(const VYNSettingData& other) const;
    std::int32_t hash() const;
    std::string description() const;

    static constexpr auto jsonFields() {
        return std::tuple_cat(VYNBaseBodyParam::jsonFields(),
                              std::tuple{jsonOptional("vehicle_type", &VYNSettingData::vehicleType),
                                         jsonOptional("brand_and_make", &VYNSettingData::brandAndMake),
                                         jsonOptional("geo_fences", &VYNSettingData::geoFences)});
    }
};

}  // namespace vyn
