#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "json/JsonField.hpp"
#include "trip/VYNTripVO.hpp"

namespace vyn {

// The trip-list reply: the trips stand under "data".
struct VYNTripListVO {
    std::optional<std::vector<VYNTripVO>> list;

    bool operator==(const VYNTripListVO&) const = default;
    std::int32_t hash() const;
    std::string description() const;

    static constexpr auto jsonFields() { return std::tuple{jsonOptional("data", &VYNTripListVO::list)}; }
};

}  // namespace vyn
