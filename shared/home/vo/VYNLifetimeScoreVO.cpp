/*
 * Hash and text form of the lifetime block, each taking the fields in declaration order.
 */
#include "home/vo/VYNLifetimeScoreVO.hpp"

#include "ValueHash.hpp"
#include "ValueText.hpp"

namespace vyn {

// Equality is defaulted and picks up new members by itself, but this list does not: a new field
// has to be added by hand.
std::int32_t VYNLifetimeScoreVO::hash() const {
    return ValueHash()
        .add(score)
        .add(scoreSubtitle)
        .add(disclaimer)
        .add(title)
        .add(weekScore)
        .add(kms)
        .add(trips)
        .add(performanceTips)
        .value();
}

std::string VYNLifetimeScoreVO::description() const {
    return ValueText("VYNLifetimeScoreVO")
        .field("score", score)
        .field("scoreSubtitle", scoreSubtitle)
        .field("disclaimer", disclaimer)
        .field("title", title)
        .field("weekScore", weekScore)
        .field("kms", kms)
        .field("trips", trips)
        .field("performanceTips", performanceTips)
        .str();
}

}  // namespace vyn
