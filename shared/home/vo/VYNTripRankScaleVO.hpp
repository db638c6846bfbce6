/*
 * Models one band as two bounds and a category, each of which may be absent, with a table that
 * ties its JSON keys to its members.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "home/vo/VYNScoreCategoryType.hpp"
#include "json/JsonField.hpp"

namespace vyn {

// One band of the score scale.
struct VYNTripRankScaleVO {
    std::optional<std::int32_t> low;
    std::optional<std::int32_t> high;
    std::optional<VYNScoreCategoryType> category;

    // Member by member: an absent low differs from a low of 0.
    bool operator==(const VYNTripRankScaleVO&) const = default;
    std::int32_t hash() const;
    std::string description() const;

    static constexpr auto jsonFields() {
        return std::tuple{jsonOptional("low", &VYNTripRankScaleVO::low),
                          jsonOptional("high", &VYNTripRankScaleVO::high),
                          jsonOptional("category", &VYNTripRankScaleVO::category)};
    }
};

}  // namespace vyn
