#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "json/JsonField.hpp"
#include "settings/ZAddressType.hpp"

namespace vyn {

// One place of the settings update: the same values as a saved place of the reply, with the label last,
// which is also the order its keys are written in.
struct VYNSettingGeofenceData {
    std::optional<double> lat;
    std::optional<double> lng;
    std::optional<std::string> address;
    std::optional<ZAddressType> label;

    bool operator==(const VYNSettingGeofenceData&) const = default;
    std::int32_t hash() const;
    std::string description() const;

    static constexpr auto jsonFields() {
        return std::tuple{jsonOptional("lat", &VYNSettingGeofenceData::lat),
                          jsonOptional("lng", &VYNSettingGeofenceData::lng),
                          jsonOptional("address", &VYNSettingGeofenceData::address),
                          jsonOptional("label", &VYNSettingGeofenceData::label)};
    }
};

}  // namespace vyn
