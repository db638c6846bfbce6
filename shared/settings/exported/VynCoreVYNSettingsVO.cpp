/*
 * Presents the whole settings reply to callers outside the module around one constant
 * VYNSettingsVO. The constructor unwraps the outer lists and enum into internal values, and the
 * getters wrap them again, so the objects passed in are not what is stored. Equality and hash go
 * through the shared helpers, the text form through the value itself.
 */
#include "vyncore/VynCoreVYNSettingsVO.hpp"

#include "ModuleValues.hpp"
#include "face/FaceEnums.hpp"
#include "face/FaceSerializer.hpp"
#include "face/ValueFace.hpp"
#include "settings/VYNSettingsVO.hpp"

namespace vyn {

// Fills VYNSettingsVO by position: vehicle types, the user's type, brand and make, places. The two
// lists and the enum are converted, the text is moved in.
VynCoreVYNSettingsVO::VynCoreVYNSettingsVO(
    std::optional<std::vector<std::shared_ptr<VynCoreVYNVehicleTypeVO>>> vehicleTypes,
    std::shared_ptr<VynCoreVYNVehicleType> userVehicleType,
    std::optional<std::string> userVehicleBrandAndMake,
    std::optional<std::vector<std::shared_ptr<VynCoreVYNGeoFence>>> userGeoFences)
    : value_(std::make_shared<const VYNSettingsVO>(
          VYNSettingsVO{valueList<VYNVehicleTypeVO>(vehicleTypes), enumValue<VYNVehicleType>(userVehicleType),
                        std::move(userVehicleBrandAndMake), valueList<VYNGeoFence>(userGeoFences)})) {}

// Null gives a reply with all four parts absent, which differs from a reply with empty lists.
// After either constructor value_ points to a value, as the getters require.
VynCoreVYNSettingsVO::VynCoreVYNSettingsVO(std::shared_ptr<const VYNSettingsVO> value)
    : value_(value ? std::move(value) : std::make_shared<const VYNSettingsVO>()) {}

// Converts the stored list on each call, so a caller that loops over it should read it once and
// keep the result.
std::optional<std::vector<std::shared_ptr<VynCoreVYNVehicleTypeVO>>> VynCoreVYNSettingsVO::vehicleTypes()
    const {
    return faceList<VynCoreVYNVehicleTypeVO>(value_->vehicleTypes);
}

std::shared_ptr<VynCoreVYNVehicleType> VynCoreVYNSettingsVO::userVehicleType() const {
    return enumFace<VynCoreVYNVehicleType>(value_->userVehicleType);
}

std::optional<std::string> VynCoreVYNSettingsVO::userVehicleBrandAndMake() const {
    return value_->userVehicleBrandAndMake;
}

std::optional<std::vector<std::shared_ptr<VynCoreVYNGeoFence>>> VynCoreVYNSettingsVO::userGeoFences() const {
    return faceList<VynCoreVYNGeoFence>(value_->userGeoFences);
}

// Every part of the copy comes from the arguments. To change only the brand and make, pass the
// current vehicle types, user type and places too; a part left absent is absent in the copy.
std::shared_ptr<VynCoreVYNSettingsVO> VynCoreVYNSettingsVO::doCopyVehicleTypes(
    std::optional<std::vector<std::shared_ptr<VynCoreVYNVehicleTypeVO>>> vehicleTypes,
    std::shared_ptr<VynCoreVYNVehicleType> userVehicleType,
    std::optional<std::string> userVehicleBrandAndMake,
    std::optional<std::vector<std::shared_ptr<VynCoreVYNGeoFence>>> userGeoFences) const {
    return std::make_shared<VynCoreVYNSettingsVO>(std::move(vehicleTypes), std::move(userVehicleType),
                                                  std::move(userVehicleBrandAndMake),
                                                  std::move(userGeoFences));
}

bool VynCoreVYNSettingsVO::isEqual(const std::shared_ptr<const VynCoreBase>& other) const {
    return isEqualValue(*this, other);
}

std::size_t VynCoreVYNSettingsVO::hash() const {
    return hashOfValue(*this);
}

std::string VynCoreVYNSettingsVO::description() const {
    return value_->description();
}

std::shared_ptr<VynCoreVYNSettingsVOCompanion> VynCoreVYNSettingsVO::companion() {
    return VynCoreVYNSettingsVOCompanion::companion();
}

std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNSettingsVO>> VynCoreVYNSettingsVOCompanion::serializer()
    const {
    return makeValueSerializer<VynCoreVYNSettingsVO, VYNSettingsVO>(json);
}

}  // namespace vyn
