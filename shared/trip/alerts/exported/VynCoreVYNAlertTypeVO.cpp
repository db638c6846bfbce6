/*
 * Wraps an immutable VYNAlertTypeVO in a shared_ptr and presents it through the exported class.
 * Accessors read from that one value, turning the internal enum into its exported object on the
 * way out, while construction turns it back. Nothing here alters a value once built, so a change
 * means making a new object through doCopyTitle.
 */
#include "vyncore/VynCoreVYNAlertTypeVO.hpp"

#include "ModuleValues.hpp"
#include "face/FaceEnums.hpp"
#include "face/FaceSerializer.hpp"
#include "face/ValueFace.hpp"
#include "trip/alerts/VYNAlertTypeVO.hpp"

namespace vyn {

// The braces fill the struct by position, so the argument order must follow the order of its
// fields.
VynCoreVYNAlertTypeVO::VynCoreVYNAlertTypeVO(std::optional<std::string> title,
                                             std::optional<std::string> icon,
                                             std::shared_ptr<VynCoreVYNTripAlertType> type,
                                             std::optional<bool> isDefault)
    : value_(std::make_shared<const VYNAlertTypeVO>(
          VYNAlertTypeVO{std::move(title), std::move(icon), enumValue<VYNTripAlertType>(type), isDefault})) {}

// A null pointer is replaced by a default-constructed value, which lets the accessors dereference
// value_ without a check.
VynCoreVYNAlertTypeVO::VynCoreVYNAlertTypeVO(std::shared_ptr<const VYNAlertTypeVO> value)
    : value_(value ? std::move(value) : std::make_shared<const VYNAlertTypeVO>()) {}

std::optional<std::string> VynCoreVYNAlertTypeVO::title() const {
    return value_->title;
}

std::optional<std::string> VynCoreVYNAlertTypeVO::icon() const {
    return value_->icon;
}

std::shared_ptr<VynCoreVYNTripAlertType> VynCoreVYNAlertTypeVO::type() const {
    return enumFace<VynCoreVYNTripAlertType>(value_->type);
}

std::optional<bool> VynCoreVYNAlertTypeVO::isDefault() const {
    return value_->isDefault;
}

// Reads nothing from this object: an empty title gives a copy without a title, not one that keeps
// the current title.
std::shared_ptr<VynCoreVYNAlertTypeVO> VynCoreVYNAlertTypeVO::doCopyTitle(
    std::optional<std::string> title, std::optional<std::string> icon,
    std::shared_ptr<VynCoreVYNTripAlertType> type, std::optional<bool> isDefault) const {
    return std::make_shared<VynCoreVYNAlertTypeVO>(std::move(title), std::move(icon), std::move(type),
                                                   isDefault);
}

bool VynCoreVYNAlertTypeVO::isEqual(const std::shared_ptr<const VynCoreBase>& other) const {
    return isEqualValue(*this, other);
}

std::size_t VynCoreVYNAlertTypeVO::hash() const {
    return hashOfValue(*this);
}

std::string VynCoreVYNAlertTypeVO::description() const {
    return value_->description();
}

std::shared_ptr<VynCoreVYNAlertTypeVOCompanion> VynCoreVYNAlertTypeVO::companion() {
    return VynCoreVYNAlertTypeVOCompanion::companion();
}

std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNAlertTypeVO>> VynCoreVYNAlertTypeVOCompanion::serializer()
    const {
    return makeValueSerializer<VynCoreVYNAlertTypeVO, VYNAlertTypeVO>(json);
}

}  // namespace vyn
