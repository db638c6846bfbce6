/*
 * Presents one selectable vehicle type to callers outside the module around a constant
 * VYNVehicleTypeVO. The title passes through as text, while the kind is turned into the internal
 * enum when stored and back into an outer object when read.
 */
#include "vyncore/VynCoreVYNVehicleTypeVO.hpp"

#include "ModuleValues.hpp"
#include "face/FaceEnums.hpp"
#include "face/FaceSerializer.hpp"
#include "face/ValueFace.hpp"
#include "settings/VYNVehicleTypeVO.hpp"

namespace vyn {

VynCoreVYNVehicleTypeVO::VynCoreVYNVehicleTypeVO(std::optional<std::string> title,
                                                 std::shared_ptr<VynCoreVYNVehicleType> vehicleType)
    : value_(std::make_shared<const VYNVehicleTypeVO>(
          VYNVehicleTypeVO{std::move(title), enumValue<VYNVehicleType>(vehicleType)})) {}

// A null value is replaced by one without title and kind, so value_ always points to something the
// getters can read.
VynCoreVYNVehicleTypeVO::VynCoreVYNVehicleTypeVO(std::shared_ptr<const VYNVehicleTypeVO> value)
    : value_(value ? std::move(value) : std::make_shared<const VYNVehicleTypeVO>()) {}

std::optional<std::string> VynCoreVYNVehicleTypeVO::title() const {
    return value_->title;
}

std::shared_ptr<VynCoreVYNVehicleType> VynCoreVYNVehicleTypeVO::vehicleType() const {
    return enumFace<VynCoreVYNVehicleType>(value_->vehicleType);
}

// Uses both arguments and nothing of this object: to change the title alone, pass the current
// vehicleType as well, otherwise the copy has none.
std::shared_ptr<VynCoreVYNVehicleTypeVO> VynCoreVYNVehicleTypeVO::doCopyTitle(
    std::optional<std::string> title, std::shared_ptr<VynCoreVYNVehicleType> vehicleType) const {
    return std::make_shared<VynCoreVYNVehicleTypeVO>(std::move(title), std::move(vehicleType));
}

bool VynCoreVYNVehicleTypeVO::isEqual(const std::shared_ptr<const VynCoreBase>& other) const {
    return isEqualValue(*this, other);
}

std::size_t VynCoreVYNVehicleTypeVO::hash() const {
    return hashOfValue(*this);
}

std::string VynCoreVYNVehicleTypeVO::description() const {
    return value_->description();
}

std::shared_ptr<VynCoreVYNVehicleTypeVOCompanion> VynCoreVYNVehicleTypeVO::companion() {
    return VynCoreVYNVehicleTypeVOCompanion::companion();
}

std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNVehicleTypeVO>> VynCoreVYNVehicleTypeVOCompanion::serializer()
    const {
    // Names the outer class first and the internal struct second; the struct is the one that
    // declares the JSON keys.
    return makeValueSerializer<VynCoreVYNVehicleTypeVO, VYNVehicleTypeVO>(json);
}

}  // namespace vyn
