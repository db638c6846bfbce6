/*
 * Presents the lifetime score block to callers outside the layer, backed by one shared, immutable
 * VYNLifetimeScoreVO. Plain numbers and texts are read straight from that value, while performance
 * tips are converted between exported objects and plain values at the border. Copying goes back
 * through the field constructor, so a copy gets a backing value of its own.
 */
#include "vyncore/VynCoreVYNLifetimeScoreVO.hpp"

#include "ModuleValues.hpp"
#include "face/FaceEnums.hpp"
#include "face/FaceSerializer.hpp"
#include "face/ValueFace.hpp"
#include "home/vo/VYNLifetimeScoreVO.hpp"

namespace vyn {

// The braces fill VYNLifetimeScoreVO by position, so this order must match the order of its
// members. Several neighbours share a type: exchanging kms and trips, for example, would still
// compile and would put each text in the other's place. valueList turns the exported tips into the
// plain values that the struct stores.
VynCoreVYNLifetimeScoreVO::VynCoreVYNLifetimeScoreVO(
    std::optional<std::int32_t> score, std::optional<std::string> scoreSubtitle,
    std::optional<std::string> disclaimer, std::optional<std::string> title,
    std::optional<std::int32_t> weekScore, std::optional<std::string> kms, std::optional<std::string> trips,
    const Tips& performanceTips)
    : value_(std::make_shared<const VYNLifetimeScoreVO>(VYNLifetimeScoreVO{
          score, std::move(scoreSubtitle), std::move(disclaimer), std::move(title), weekScore, std::move(kms),
          std::move(trips), valueList<VYNPerformanceTipVO>(performanceTips)})) {}

// Null is replaced by a value with all eight fields absent, so value_ can be dereferenced
// everywhere below.
VynCoreVYNLifetimeScoreVO::VynCoreVYNLifetimeScoreVO(std::shared_ptr<const VYNLifetimeScoreVO> value)
    : value_(value ? std::move(value) : std::make_shared<const VYNLifetimeScoreVO>()) {}

std::optional<std::int32_t> VynCoreVYNLifetimeScoreVO::score() const {
    return value_->score;
}

std::optional<std::string> VynCoreVYNLifetimeScoreVO::scoreSubtitle() const {
    return value_->scoreSubtitle;
}

std::optional<std::string> VynCoreVYNLifetimeScoreVO::disclaimer() const {
    return value_->disclaimer;
}

std::optional<std::string> VynCoreVYNLifetimeScoreVO::title() const {
    return value_->title;
}

std::optional<std::int32_t> VynCoreVYNLifetimeScoreVO::weekScore() const {
    return value_->weekScore;
}

std::optional<std::string> VynCoreVYNLifetimeScoreVO::kms() const {
    return value_->kms;
}

std::optional<std::string> VynCoreVYNLifetimeScoreVO::trips() const {
    return value_->trips;
}

// The tips are elements of a list inside value_, which is why the owner goes along with the list.
VynCoreVYNLifetimeScoreVO::Tips VynCoreVYNLifetimeScoreVO::performanceTips() const {
    return facesOfList<VynCoreVYNPerformanceTipVO>(value_, value_->performanceTips);
}

// Replaces the whole set of fields; an absent argument makes that field absent in the copy and
// does not mean "keep the current one".
std::shared_ptr<VynCoreVYNLifetimeScoreVO> VynCoreVYNLifetimeScoreVO::doCopyScore(
    std::optional<std::int32_t> score, std::optional<std::string> scoreSubtitle,
    std::optional<std::string> disclaimer, std::optional<std::string> title,
    std::optional<std::int32_t> weekScore, std::optional<std::string> kms, std::optional<std::string> trips,
    const Tips& performanceTips) const {
    return std::make_shared<VynCoreVYNLifetimeScoreVO>(score, std::move(scoreSubtitle), std::move(disclaimer),
                                                       std::move(title), weekScore, std::move(kms),
                                                       std::move(trips), performanceTips);
}

bool VynCoreVYNLifetimeScoreVO::isEqual(const std::shared_ptr<const VynCoreBase>& other) const {
    return isEqualValue(*this, other);
}

// Must stay in step with isEqual, since equal objects have to give equal hashes.
std::size_t VynCoreVYNLifetimeScoreVO::hash() const {
    return hashOfValue(*this);
}

std::string VynCoreVYNLifetimeScoreVO::description() const {
    return value_->description();
}

std::shared_ptr<VynCoreVYNLifetimeScoreVOCompanion> VynCoreVYNLifetimeScoreVO::companion() {
    return VynCoreVYNLifetimeScoreVOCompanion::companion();
}

std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNLifetimeScoreVO>>
VynCoreVYNLifetimeScoreVOCompanion::serializer() const {
    // The static keeps one serializer for the whole run, so repeated calls return the same
    // pointer.
    static const auto shared = makeValueSerializer<VynCoreVYNLifetimeScoreVO, VYNLifetimeScoreVO>(json);
    return shared;
}

}  // namespace vyn
