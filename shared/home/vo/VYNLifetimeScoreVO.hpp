/*
 * Holds the lifetime score block as plain optional fields and ties each of them to its JSON key.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "home/vo/VYNPerformanceTipVO.hpp"
#include "json/JsonField.hpp"

namespace vyn {

// The lifetime block of the home reply.
struct VYNLifetimeScoreVO {
    // Absent and 0 are different values here, unlike the count of an alert overview.
    std::optional<std::int32_t> score;
    std::optional<std::string> scoreSubtitle;
    std::optional<std::string> disclaimer;
    std::optional<std::string> title;
    std::optional<std::int32_t> weekScore;
    // A text, not a number, and so is trips; neither can be used in arithmetic without parsing.
    std::optional<std::string> kms;
    std::optional<std::string> trips;
    // An absent list and an empty one are unequal under the defaulted comparison.
    std::optional<std::vector<VYNPerformanceTipVO>> performanceTips;

    bool operator==(const VYNLifetimeScoreVO&) const = default;
    std::int32_t hash() const;
    std::string description() const;

    // Keys are in snake case, members in camel case: week_score fills weekScore.
    static constexpr auto jsonFields() {
        return std::tuple{jsonOptional("score", &VYNLifetimeScoreVO::score),
                          jsonOptional("score_subtitle", &VYNLifetimeScoreVO::scoreSubtitle),
                          jsonOptional("disclaimer", &VYNLifetimeScoreVO::disclaimer),
                          jsonOptional("title", &VYNLifetimeScoreVO::title),
                          jsonOptional("week_score", &VYNLifetimeScoreVO::weekScore),
                          jsonOptional("kms", &VYNLifetimeScoreVO::kms),
                          jsonOptional("trips", &VYNLifetimeScoreVO::trips),
                          jsonOptional("performance_tips", &VYNLifetimeScoreVO::performanceTips)};
    }
};

}  // namespace vyn
