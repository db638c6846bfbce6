/*
 * Exports one trip as an immutable value behind a shared_ptr. Other exported classes build on it:
 * a trip list converts to and from these objects, and VynCoreKLPTripData makes its editable row
 * from the value held here. Only category needs conversion, between the exported object and the
 * internal enum; the rest is stored and returned as given.
 */
#include "vyncore/VynCoreVYNTripVO.hpp"

#include "ModuleValues.hpp"
#include "face/FaceEnums.hpp"
#include "face/FaceSerializer.hpp"
#include "face/ValueFace.hpp"
#include "trip/VYNTripVO.hpp"

namespace vyn {

// The braces fill by position; startTime and endTime are both optional 64-bit integers, so
// swapping 1000 and 2000 would compile and give a trip that ends before it starts.
VynCoreVYNTripVO::VynCoreVYNTripVO(std::optional<std::string> id, std::optional<std::int64_t> startTime,
                                   std::optional<std::int64_t> endTime,
                                   std::optional<std::string> driverScore,
                                   std::shared_ptr<VynCoreVYNScoreCategoryType> category,
                                   std::optional<std::string> status, std::optional<bool> isScored)
    : value_(std::make_shared<const VYNTripVO>(
          VYNTripVO{std::move(id), startTime, endTime, std::move(driverScore),
                    enumValue<VYNScoreCategoryType>(category), std::move(status), isScored})) {}

// The null test runs before the move, so a given pointer is taken over and a null one is replaced
// by a default trip.
VynCoreVYNTripVO::VynCoreVYNTripVO(std::shared_ptr<const VYNTripVO> value)
    : value_(value ? std::move(value) : std::make_shared<const VYNTripVO>()) {}

std::optional<std::string> VynCoreVYNTripVO::id() const {
    return value_->id;
}

std::optional<std::int64_t> VynCoreVYNTripVO::startTime() const {
    return value_->startTime;
}

std::optional<std::int64_t> VynCoreVYNTripVO::endTime() const {
    return value_->endTime;
}

std::optional<std::string> VynCoreVYNTripVO::driverScore() const {
    return value_->driverScore;
}

std::shared_ptr<VynCoreVYNScoreCategoryType> VynCoreVYNTripVO::category() const {
    return enumFace<VynCoreVYNScoreCategoryType>(value_->category);
}

std::optional<std::string> VynCoreVYNTripVO::status() const {
    return value_->status;
}

std::optional<bool> VynCoreVYNTripVO::isScored() const {
    return value_->isScored;
}

// A caller changing one field must pass the others too, for example id() and startTime() from this
// object, because empty arguments become empty fields.
std::shared_ptr<VynCoreVYNTripVO> VynCoreVYNTripVO::doCopyId(
    std::optional<std::string> id, std::optional<std::int64_t> startTime, std::optional<std::int64_t> endTime,
    std::optional<std::string> driverScore, std::shared_ptr<VynCoreVYNScoreCategoryType> category,
    std::optional<std::string> status, std::optional<bool> isScored) const {
    return std::make_shared<VynCoreVYNTripVO>(std::move(id), startTime, endTime, std::move(driverScore),
                                              std::move(category), std::move(status), isScored);
}

// The parameter is the shared base class, so null or an object of another class can be passed;
// settling those cases is left to isEqualValue.
bool VynCoreVYNTripVO::isEqual(const std::shared_ptr<const VynCoreBase>& other) const {
    return isEqualValue(*this, other);
}

std::size_t VynCoreVYNTripVO::hash() const {
    return hashOfValue(*this);
}

std::string VynCoreVYNTripVO::description() const {
    return value_->description();
}

std::shared_ptr<VynCoreVYNTripVOCompanion> VynCoreVYNTripVO::companion() {
    return VynCoreVYNTripVOCompanion::companion();
}

std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNTripVO>> VynCoreVYNTripVOCompanion::serializer() const {
    return makeValueSerializer<VynCoreVYNTripVO, VYNTripVO>(json);
}

}  // namespace vyn
