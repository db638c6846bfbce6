/*
 * Holds the home reply as two independent optional blocks, with the table that ties them to their
 * JSON keys.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "home/vo/VYNLifetimeScoreVO.hpp"
#include "home/vo/VYNTripScoreVO.hpp"
#include "json/JsonField.hpp"

namespace vyn {

// The home reply.
struct VYNHomeVO {
    std::optional<VYNTripScoreVO> tripScore;
    std::optional<VYNLifetimeScoreVO> lifetimeScore;

    // Compares both blocks member by member, so a field added here is included without further
    // work.
    bool operator==(const VYNHomeVO&) const = default;
    std::int32_t hash() const;
    std::string description() const;

    static constexpr auto jsonFields() {
        return std::tuple{jsonOptional("trip_score", &VYNHomeVO::tripScore),
                          jsonOptional("lifetime_score", &VYNHomeVO::lifetimeScore)};
    }
};

}  // namespace vyn
