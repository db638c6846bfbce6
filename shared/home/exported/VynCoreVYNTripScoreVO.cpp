/*
 * Presents the score of a trip as an exported object over one shared, immutable VYNTripScoreVO.
 * Nested data, meaning the trip, the rank scale and the alerts, is unwrapped into plain values on
 * construction and wrapped again on reading. Getters for nested parts pass value_ along with the
 * part, because the part is stored inside it. Simple fields are read directly.
 */
#include "vyncore/VynCoreVYNTripScoreVO.hpp"

#include "ModuleValues.hpp"
#include "face/FaceEnums.hpp"
#include "face/FaceSerializer.hpp"
#include "face/ValueFace.hpp"
#include "home/vo/VYNTripScoreVO.hpp"

namespace vyn {

// Arguments are placed by position and must keep the member order of VYNTripScoreVO. valueOfFace
// unwraps the single trip, valueList does so for the two lists, and storedFlag turns the plain
// bool into the form in which the struct holds it.
VynCoreVYNTripScoreVO::VynCoreVYNTripScoreVO(std::optional<std::int32_t> score,
                                             const std::shared_ptr<VynCoreVYNTripVO>& tripInfo,
                                             std::shared_ptr<VynCoreVYNScoreCategoryType> category,
                                             const RankScale& rankScale, std::optional<std::string> status,
                                             const Alerts& alerts, Texts carouselTexts,
                                             bool showStopTripButton)
    : value_(std::make_shared<const VYNTripScoreVO>(VYNTripScoreVO{
          score, valueOfFace(tripInfo), enumValue<VYNScoreCategoryType>(category),
          valueList<VYNTripRankScaleVO>(rankScale), std::move(status), valueList<VYNAlertOverviewVO>(alerts),
          std::move(carouselTexts), VYNTripScoreVO::storedFlag(showStopTripButton)})) {}

// Null is replaced by a default score, so value_ always points to something. Callers that need to
// tell "no score" apart must test the pointer before wrapping it, as VynCoreVYNHomeVM::tripScore()
// does.
VynCoreVYNTripScoreVO::VynCoreVYNTripScoreVO(std::shared_ptr<const VYNTripScoreVO> value)
    : value_(value ? std::move(value) : std::make_shared<const VYNTripScoreVO>()) {}

std::optional<std::int32_t> VynCoreVYNTripScoreVO::score() const {
    return value_->score;
}

std::shared_ptr<VynCoreVYNTripVO> VynCoreVYNTripScoreVO::tripInfo() const {
    return faceOfPart<VynCoreVYNTripVO>(value_, value_->tripInfo);
}

std::shared_ptr<VynCoreVYNScoreCategoryType> VynCoreVYNTripScoreVO::category() const {
    return enumFace<VynCoreVYNScoreCategoryType>(value_->category);
}

// Elements come back as exported objects, while the stored list keeps plain values.
VynCoreVYNTripScoreVO::RankScale VynCoreVYNTripScoreVO::rankScale() const {
    return facesOfList<VynCoreVYNTripRankScaleVO>(value_, value_->rankScale);
}

std::optional<std::string> VynCoreVYNTripScoreVO::status() const {
    return value_->status;
}

VynCoreVYNTripScoreVO::Alerts VynCoreVYNTripScoreVO::alerts() const {
    return facesOfList<VynCoreVYNAlertOverviewVO>(value_, value_->alerts);
}

// Plain texts need no translation, so this is a copy of the stored field.
VynCoreVYNTripScoreVO::Texts VynCoreVYNTripScoreVO::carouselTexts() const {
    return value_->carouselTexts;
}

// Reads through showStopTripButtonValue(), the counterpart of storedFlag in the constructor; a
// change to one has to be matched in the other.
bool VynCoreVYNTripScoreVO::showStopTripButton() const {
    return value_->showStopTripButtonValue();
}

// Builds a new score from the eight arguments alone, so a field the caller leaves absent is absent
// in the copy.
std::shared_ptr<VynCoreVYNTripScoreVO> VynCoreVYNTripScoreVO::doCopyScore(
    std::optional<std::int32_t> score, const std::shared_ptr<VynCoreVYNTripVO>& tripInfo,
    std::shared_ptr<VynCoreVYNScoreCategoryType> category, const RankScale& rankScale,
    std::optional<std::string> status, const Alerts& alerts, Texts carouselTexts,
    bool showStopTripButton) const {
    return std::make_shared<VynCoreVYNTripScoreVO>(score, tripInfo, std::move(category), rankScale,
                                                   std::move(status), alerts, std::move(carouselTexts),
                                                   showStopTripButton);
}

bool VynCoreVYNTripScoreVO::isEqual(const std::shared_ptr<const VynCoreBase>& other) const {
    return isEqualValue(*this, other);
}

// Any change to what isEqual compares has to be followed here, or equal scores could hash
// differently.
std::size_t VynCoreVYNTripScoreVO::hash() const {
    return hashOfValue(*this);
}

std::string VynCoreVYNTripScoreVO::description() const {
    return value_->description();
}

std::shared_ptr<VynCoreVYNTripScoreVOCompanion> VynCoreVYNTripScoreVO::companion() {
    return VynCoreVYNTripScoreVOCompanion::companion();
}

std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNTripScoreVO>> VynCoreVYNTripScoreVOCompanion::serializer()
    const {
    // Initialised once, even when several threads make the first call together.
    static const auto shared = makeValueSerializer<VynCoreVYNTripScoreVO, VYNTripScoreVO>(json);
    return shared;
}

}  // namespace vyn
