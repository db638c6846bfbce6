/*
 * Offers the settings view model to callers outside the module by translating at the border and
 * leaving the work to vm_. Arguments go in as internal enums, values and completions; results come
 * back as outer objects built from what vm_ keeps. No state is held here beside vm_, so the
 * getters follow its last completed call.
 */
#include "vyncore/VynCoreVYNSettingsVM.hpp"

#include "face/FaceEnums.hpp"
#include "network/exported/FaceCompletion.hpp"
#include "network/exported/NetworkFaces.hpp"
#include "settings/VYNSettingsVM.hpp"

namespace vyn {

// Has to be owned by a std::shared_ptr, since every fetch and update calls shared_from_this on it.
VynCoreVYNSettingsVM::VynCoreVYNSettingsVM() : vm_(std::make_shared<VYNSettingsVM>()) {}

void VynCoreVYNSettingsVM::fetchSettingsCarEnvironment(const VynCoreVYNEnvironment& carEnvironment,
                                                       bool isMock, CompletionHandler completionHandler) {
    vm_->fetchSettings(internalOf(carEnvironment), isMock, internalCompletion(std::move(completionHandler)));
}

void VynCoreVYNSettingsVM::updateSettingsVehicleType(
    const std::shared_ptr<VynCoreVYNVehicleType>& vehicleType, const std::optional<std::string>& brandAndMake,
    const std::optional<GeofenceList>& geoFences, const VynCoreVYNEnvironment& carEnvironment, bool isMock,
    CompletionHandler completionHandler) {
    // brandAndMake arrives by const reference and is copied into the call, so the caller's text
    // need not outlive this method.
    vm_->updateSettings(enumValue<VYNVehicleType>(vehicleType), brandAndMake,
                        valueList<VYNSettingGeofenceData>(geoFences), internalOf(carEnvironment), isMock,
                        internalCompletion(std::move(completionHandler)));
}

// vm_ returns its list by value, so the result is a snapshot: a later reply does not alter a list
// already handed out. Read again after a completion.
std::optional<std::vector<std::shared_ptr<VynCoreVYNVehicleTypeVO>>> VynCoreVYNSettingsVM::vehicleTypes()
    const {
    return faceList<VynCoreVYNVehicleTypeVO>(vm_->vehicleTypes());
}

std::shared_ptr<VynCoreVYNVehicleType> VynCoreVYNSettingsVM::userVehicleType() const {
    return enumFace<VynCoreVYNVehicleType>(vm_->userVehicleType());
}

std::optional<std::string> VynCoreVYNSettingsVM::userVehicleBrandAndMake() const {
    return vm_->userVehicleBrandAndMake();
}

std::optional<std::vector<std::shared_ptr<VynCoreVYNGeoFence>>> VynCoreVYNSettingsVM::geoFences() const {
    return faceList<VynCoreVYNGeoFence>(vm_->geoFences());
}

}  // namespace vyn
