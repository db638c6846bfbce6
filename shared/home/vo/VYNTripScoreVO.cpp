#include "home/vo/VYNTripScoreVO.hpp"

#include "ValueHash.hpp"
#include "ValueText.hpp"

namespace vyn {

bool VYNTripScoreVO::operator==(const VYNTripScoreVO& other) const {
    return score == other.score && tripInfo == other.tripInfo && category == other.category &&
           rankScale == other.rankScale && status == other.status && alerts == other.alerts &&
           carouselTexts == other.carouselTexts &&
           showStopTripButton.value_or(false) == other.showStopTripButton.value_or(false);
}

std::int32_t VYNTripScoreVO::hash() const {
    return ValueHash()
        .add(score)
        .add(tripInfo)
        .add(category)
        .add(rankScale)
        .add(status)
        .add(alerts)
        .add(carouselTexts)
        .add(showStopTripButton.value_or(false))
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
        .field("showStopTripButton", showStopTripButton.value_or(false))
        .str();
}

}  // namespace vyn
