/*
 * Presents the home reply as an exported object around one shared, immutable VYNHomeVO. The two
 * score blocks are unwrapped into that value on construction and wrapped again when read.
 */
#include "vyncore/VynCoreVYNHomeVO.hpp"

#include "ModuleValues.hpp"
#include "face/FaceSerializer.hpp"
#include "face/ValueFace.hpp"
#include "home/vo/VYNHomeVO.hpp"

namespace vyn {

// The struct holds both blocks directly as optionals, so the exported score objects are unwrapped
// here instead of being kept by pointer.
VynCoreVYNHomeVO::VynCoreVYNHomeVO(const std::shared_ptr<VynCoreVYNTripScoreVO>& tripScore,
                                   const std::shared_ptr<VynCoreVYNLifetimeScoreVO>& lifetimeScore)
    : value_(
          std::make_shared<const VYNHomeVO>(VYNHomeVO{valueOfFace(tripScore), valueOfFace(lifetimeScore)})) {}

// A null pointer becomes a reply with neither block, which lets the getters use value_ unchecked.
VynCoreVYNHomeVO::VynCoreVYNHomeVO(std::shared_ptr<const VYNHomeVO> value)
    : value_(value ? std::move(value) : std::make_shared<const VYNHomeVO>()) {}

std::shared_ptr<VynCoreVYNTripScoreVO> VynCoreVYNHomeVO::tripScore() const {
    // The block lies inside the home value, so its owner is passed along with it.
    return faceOfPart<VynCoreVYNTripScoreVO>(value_, value_->tripScore);
}

std::shared_ptr<VynCoreVYNLifetimeScoreVO> VynCoreVYNHomeVO::lifetimeScore() const {
    return faceOfPart<VynCoreVYNLifetimeScoreVO>(value_, value_->lifetimeScore);
}

// Both blocks must be given; the one to be kept has to be passed again.
std::shared_ptr<VynCoreVYNHomeVO> VynCoreVYNHomeVO::doCopyTripScore(
    const std::shared_ptr<VynCoreVYNTripScoreVO>& tripScore,
    const std::shared_ptr<VynCoreVYNLifetimeScoreVO>& lifetimeScore) const {
    return std::make_shared<VynCoreVYNHomeVO>(tripScore, lifetimeScore);
}

bool VynCoreVYNHomeVO::isEqual(const std::shared_ptr<const VynCoreBase>& other) const {
    return isEqualValue(*this, other);
}

std::size_t VynCoreVYNHomeVO::hash() const {
    return hashOfValue(*this);
}

std::string VynCoreVYNHomeVO::description() const {
    return value_->description();
}

std::shared_ptr<VynCoreVYNHomeVOCompanion> VynCoreVYNHomeVO::companion() {
    return VynCoreVYNHomeVOCompanion::companion();
}

std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNHomeVO>> VynCoreVYNHomeVOCompanion::serializer() const {
    // One serializer serves all callers, created at the first request.
    static const auto shared = makeValueSerializer<VynCoreVYNHomeVO, VYNHomeVO>(json);
    return shared;
}

}  // namespace vyn
