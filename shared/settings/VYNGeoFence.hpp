/*
 * Keeps a saved place as four independently optional values and ties each to its JSON key, so a
 * place may lack a coordinate, address or label.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "json/JsonField.hpp"
#include "settings/ZAddressType.hpp"

namespace vyn {

// One saved place of the settings reply.
struct VYNGeoFence {
    // Keep this order: VynCoreVYNGeoFence fills the struct by position, and swapped lat and lng
    // would still compile.
    std::optional<ZAddressType> label;
    std::optional<double> lat;
    std::optional<double> lng;
    std::optional<std::string> address;

    bool operator==(const VYNGeoFence&) const = default;
    std::int32_t hash() const;
    std::string description() const;

    static constexpr auto jsonFields() {
        return std::tuple{jsonOptional("label", &VYNGeoFence::label), jsonOptional("lat", &VYNGeoFence::lat),
                          jsonOptional("lng", &VYNGeoFence::lng),
                          jsonOptional("address", &VYNGeoFence::address)};
    }
};

}  // namespace vyn
