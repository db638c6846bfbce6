/*
 * Gives the score block its value semantics: equality, hash and text form each walk the same eight
 * fields in the same order. A field added to the struct has to be added to each of them by hand,
 * since none is defaulted.
 */
#include "home/vo/VYNTripScoreVO.hpp"

#include "ValueHash.hpp"
#include "ValueText.hpp"

namespace vyn {

bool VYNTripScoreVO::operator==(const VYNTripScoreVO& other) const {
    return score == other.score && tripInfo == other.tripInfo && category == other.category &&
           rankScale == other.rankScale && status == other.status && alerts == other.alerts &&
           carouselTexts == other.carouselTexts &&
           showStopTripButtonValue() == other.showStopTripButtonValue();
}

// Hashes the flag's resolved value, as equality compares it: absent and false both add false, so
// equal objects feed equal input.
std::int32_t VYNTripScoreVO::hash() const {
    return ValueHash()
        .add(score)
        .add(tripInfo)
        .add(category)
        .add(rankScale)
        .add(status)
        .add(alerts)
        .add(carouselTexts)
        .add(showStopTripButtonValue())
        .value();
}

std::string VYNTripScoreVO::description() const {
    return ValueText("VYNTripScoreVO")
        .field("score", score)
        .field("tripInfo", tripInfo)
        .field("category", category)
        .field("rankScale", rankScale)
        .field("status", status)
        .field("alerts", alerts)
        .field("carouselTexts", carouselTexts)
        .field("showStopTripButton", showStopTripButtonValue())
        .str();
}

}  // namespace vyn
