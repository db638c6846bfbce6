/*
 * Presents one step of the rank scale, a low and a high bound with a score category, over a
 * shared, immutable VYNTripRankScaleVO. The bounds pass through unchanged in both directions, and
 * only the category is translated.
 */
#include "vyncore/VynCoreVYNTripRankScaleVO.hpp"

#include "ModuleValues.hpp"
#include "face/FaceEnums.hpp"
#include "face/FaceSerializer.hpp"
#include "face/ValueFace.hpp"
#include "home/vo/VYNTripRankScaleVO.hpp"

namespace vyn {

// Each bound may be absent on its own, which stays distinct from 0. Both have the same type and
// are placed by position, so low must come first, as in the struct.
VynCoreVYNTripRankScaleVO::VynCoreVYNTripRankScaleVO(std::optional<std::int32_t> low,
                                                     std::optional<std::int32_t> high,
                                                     std::shared_ptr<VynCoreVYNScoreCategoryType> category)
    : value_(std::make_shared<const VYNTripRankScaleVO>(
          VYNTripRankScaleVO{low, high, enumValue<VYNScoreCategoryType>(category)})) {}

// A null pointer turns into a step with no bounds and no category, never into a null value_.
VynCoreVYNTripRankScaleVO::VynCoreVYNTripRankScaleVO(std::shared_ptr<const VYNTripRankScaleVO> value)
    : value_(value ? std::move(value) : std::make_shared<const VYNTripRankScaleVO>()) {}

std::optional<std::int32_t> VynCoreVYNTripRankScaleVO::low() const {
    return value_->low;
}

std::optional<std::int32_t> VynCoreVYNTripRankScaleVO::high() const {
    return value_->high;
}

std::shared_ptr<VynCoreVYNScoreCategoryType> VynCoreVYNTripRankScaleVO::category() const {
    return enumFace<VynCoreVYNScoreCategoryType>(value_->category);
}

// Passing an absent bound clears it in the copy; to keep the current one, the caller passes low()
// or high() again.
std::shared_ptr<VynCoreVYNTripRankScaleVO> VynCoreVYNTripRankScaleVO::doCopyLow(
    std::optional<std::int32_t> low, std::optional<std::int32_t> high,
    std::shared_ptr<VynCoreVYNScoreCategoryType> category) const {
    return std::make_shared<VynCoreVYNTripRankScaleVO>(low, high, std::move(category));
}

bool VynCoreVYNTripRankScaleVO::isEqual(const std::shared_ptr<const VynCoreBase>& other) const {
    return isEqualValue(*this, other);
}

std::size_t VynCoreVYNTripRankScaleVO::hash() const {
    return hashOfValue(*this);
}

std::string VynCoreVYNTripRankScaleVO::description() const {
    return value_->description();
}

std::shared_ptr<VynCoreVYNTripRankScaleVOCompanion> VynCoreVYNTripRankScaleVO::companion() {
    return VynCoreVYNTripRankScaleVOCompanion::companion();
}

std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNTripRankScaleVO>>
VynCoreVYNTripRankScaleVOCompanion::serializer() const {
    // Later calls reuse the serializer made by the first.
    static const auto shared = makeValueSerializer<VynCoreVYNTripRankScaleVO, VYNTripRankScaleVO>(json);
    return shared;
}

}  // namespace vyn
