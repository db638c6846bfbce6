/*
 * Runs the settings calls through settingsApi_ and keeps their outcome in settingsVO_, which the
 * four getters read. Both calls wrap the caller's handler in keepingReply, so a fetch and an
 * update store their reply the same way.
 */
#include "settings/VYNSettingsVM.hpp"

namespace vyn {

void VYNSettingsVM::fetchSettings(VYNEnvironment carEnvironment, bool isMock, Completion completionHandler) {
    settingsApi_.fetchSettingsDetails(carEnvironment, isMock, keepingReply(std::move(completionHandler)));
}

void VYNSettingsVM::updateSettings(std::optional<VYNVehicleType> vehicleType,
                                   std::optional<std::string> brandAndMake,
                                   std::optional<std::vector<VYNSettingGeofenceData>> geoFences,
                                   VYNEnvironment carEnvironment, bool isMock, Completion completionHandler) {
    settingsApi_.updateSettings(vehicleType, std::move(brandAndMake), std::move(geoFences), carEnvironment,
                                isMock, keepingReply(std::move(completionHandler)));
}

// The captured shared pointer keeps this object alive until the call is answered. shared_from_this
// throws std::bad_weak_ptr when no std::shared_ptr owns the object.
VYNCompletion<VYNSettingsVO> VYNSettingsVM::keepingReply(Completion completionHandler) {
    return [self = shared_from_this(), completion = std::move(completionHandler)](
               std::optional<VYNSettingsVO> reply, std::optional<VYNError> error) {
        // Stored before the handler runs, so a handler that reads the getters already sees the new
        // reply, or nothing after a failure.
        self->settingsVO_ = std::move(reply);
        // An empty std::function would throw when called, so a caller may pass no handler.
        if (completion) {
            completion(std::move(error));
        }
    };
}

std::optional<std::vector<VYNVehicleTypeVO>> VYNSettingsVM::vehicleTypes() const {
    return settingsVO_ ? settingsVO_->vehicleTypes : std::nullopt;
}

std::optional<VYNVehicleType> VYNSettingsVM::userVehicleType() const {
    return settingsVO_ ? settingsVO_->userVehicleType : std::nullopt;
}

std::optional<std::string> VYNSettingsVM::userVehicleBrandAndMake() const {
    return settingsVO_ ? settingsVO_->userVehicleBrandAndMake : std::nullopt;
}

std::optional<std::vector<VYNGeoFence>> VYNSettingsVM::geoFences() const {
    return settingsVO_ ? settingsVO_->userGeoFences : std::nullopt;
}

}  // namespace vyn
