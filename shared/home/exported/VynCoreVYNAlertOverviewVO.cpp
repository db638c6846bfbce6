/*
 * Presents an immutable alert overview to callers outside the layer. An object holds one shared
 * pointer to a const VYNAlertOverviewVO, and its getters read from that value. Loose fields are
 * packed into a new value, while an existing value is taken over by pointer. Enumerations cross
 * through enumValue on the way in and enumFace on the way out.
 */
#include "vyncore/VynCoreVYNAlertOverviewVO.hpp"

#include "ModuleValues.hpp"
#include "face/FaceEnums.hpp"
#include "face/FaceSerializer.hpp"
#include "face/ValueFace.hpp"
#include "home/vo/VYNAlertOverviewVO.hpp"

namespace vyn {

// The count passes through storedCount, so 0 is held as absent: a count of 3 is stored as 3, a
// count of 0 as no value, and count() gives back 3 and 0.
VynCoreVYNAlertOverviewVO::VynCoreVYNAlertOverviewVO(std::optional<std::string> name,
                                                     std::optional<std::string> category, std::int32_t count,
                                                     std::shared_ptr<VynCoreVYNTripAlertType> alertType)
    : value_(std::make_shared<const VYNAlertOverviewVO>(
          VYNAlertOverviewVO{std::move(name), std::move(category), VYNAlertOverviewVO::storedCount(count),
                             enumValue<VYNTripAlertType>(alertType)})) {}

// A null pointer becomes a value with all fields absent, because the getters dereference value_
// without a check.
VynCoreVYNAlertOverviewVO::VynCoreVYNAlertOverviewVO(std::shared_ptr<const VYNAlertOverviewVO> value)
    : value_(value ? std::move(value) : std::make_shared<const VYNAlertOverviewVO>()) {}

std::optional<std::string> VynCoreVYNAlertOverviewVO::name() const {
    return value_->name;
}

std::optional<std::string> VynCoreVYNAlertOverviewVO::category() const {
    return value_->category;
}

std::int32_t VynCoreVYNAlertOverviewVO::count() const {
    return value_->countValue();
}

std::shared_ptr<VynCoreVYNTripAlertType> VynCoreVYNAlertOverviewVO::alertType() const {
    return enumFace<VynCoreVYNTripAlertType>(value_->alertType);
}

// Expects the full set of fields, not just the changed one, and leaves this object as it was.
std::shared_ptr<VynCoreVYNAlertOverviewVO> VynCoreVYNAlertOverviewVO::doCopyName(
    std::optional<std::string> name, std::optional<std::string> category, std::int32_t count,
    std::shared_ptr<VynCoreVYNTripAlertType> alertType) const {
    return std::make_shared<VynCoreVYNAlertOverviewVO>(std::move(name), std::move(category), count,
                                                       std::move(alertType));
}

bool VynCoreVYNAlertOverviewVO::isEqual(const std::shared_ptr<const VynCoreBase>& other) const {
    return isEqualValue(*this, other);
}

std::size_t VynCoreVYNAlertOverviewVO::hash() const {
    return hashOfValue(*this);
}

std::string VynCoreVYNAlertOverviewVO::description() const {
    return value_->description();
}

std::shared_ptr<VynCoreVYNAlertOverviewVOCompanion> VynCoreVYNAlertOverviewVO::companion() {
    return VynCoreVYNAlertOverviewVOCompanion::companion();
}

std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNAlertOverviewVO>>
VynCoreVYNAlertOverviewVOCompanion::serializer() const {
    // Built on the first call and shared by later ones; the language makes this initialisation
    // thread-safe.
    static const auto shared = makeValueSerializer<VynCoreVYNAlertOverviewVO, VYNAlertOverviewVO>(json);
    return shared;
}

}  // namespace vyn
