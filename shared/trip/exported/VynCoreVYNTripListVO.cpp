/*
 * Wraps an optional list of trips as an immutable shared value, converting elements to internal
 * trips when built and back to exported objects when read.
 */
#include "vyncore/VynCoreVYNTripListVO.hpp"

#include "ModuleValues.hpp"
#include "face/FaceEnums.hpp"
#include "face/FaceSerializer.hpp"
#include "face/ValueFace.hpp"
#include "trip/VYNTripListVO.hpp"

namespace vyn {

VynCoreVYNTripListVO::VynCoreVYNTripListVO(std::optional<TripList> list)
    : value_(std::make_shared<const VYNTripListVO>(VYNTripListVO{valueList<VYNTripVO>(list)})) {}

// Null gives a default-constructed value, so list() can read value_ without testing it.
VynCoreVYNTripListVO::VynCoreVYNTripListVO(std::shared_ptr<const VYNTripListVO> value)
    : value_(value ? std::move(value) : std::make_shared<const VYNTripListVO>()) {}

// Each call converts the list again, so keep the result when reading several elements.
std::optional<VynCoreVYNTripListVO::TripList> VynCoreVYNTripListVO::list() const {
    return faceList<VynCoreVYNTripVO>(value_->list);
}

// With list as the sole constructor argument, the copy takes nothing from this object, and an
// empty argument gives a value without a list.
std::shared_ptr<VynCoreVYNTripListVO> VynCoreVYNTripListVO::doCopyList(std::optional<TripList> list) const {
    return std::make_shared<VynCoreVYNTripListVO>(std::move(list));
}

bool VynCoreVYNTripListVO::isEqual(const std::shared_ptr<const VynCoreBase>& other) const {
    return isEqualValue(*this, other);
}

std::size_t VynCoreVYNTripListVO::hash() const {
    return hashOfValue(*this);
}

std::string VynCoreVYNTripListVO::description() const {
    return value_->description();
}

std::shared_ptr<VynCoreVYNTripListVOCompanion> VynCoreVYNTripListVO::companion() {
    return VynCoreVYNTripListVOCompanion::companion();
}

std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNTripListVO>> VynCoreVYNTripListVOCompanion::serializer()
    const {
    return makeValueSerializer<VynCoreVYNTripListVO, VYNTripListVO>(json);
}

}  // namespace vyn
