#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "network/environment/VYNEnvironment.hpp"
#include "network/error/VYNError.hpp"
#include "settings/VYNSettingsApiVM.hpp"

namespace vyn {

// The user's settings: fetches or updates them and keeps the last reply, read through four properties.
// Every completed call replaces the kept reply: with the reply read, or with nothing after any failure (the
// update in mock mode included). Held by std::shared_ptr (a call in flight keeps it alive); main thread only.
class VYNSettingsVM : public std::enable_shared_from_this<VYNSettingsVM> {
public:
    using Completion = std::function<void(std::optional<VYNError>)>;

    void fetchSettings(VYNEnvironment carEnvironment, bool isMock, Completion completionHandler);
    void updateSettings(std::optional<VYNVehicleType> vehicleType, std::optional<std::string> brandAndMake,
                        std::optional<std::vector<VYNSettingGeofenceData>> geoFences,
                        VYNEnvironment carEnvironment, bool isMock, Completion completionHandler);

    // Nothing without a kept reply, else the reply's own value (itself possibly absent).
    std::optional<std::vector<VYNVehicleTypeVO>> vehicleTypes() const;
    std::optional<VYNVehicleType> userVehicleType() const;
    std::optional<std::string> userVehicleBrandAndMake() const;
    std::optional<std::vector<VYNGeoFence>> geoFences() const;

    const std::optional<VYNSettingsVO>& settingsVO() const { return settingsVO_; }

private:
    VYNCompletion<VYNSettingsVO> keepingReply(Completion completionHandler);

    VYNSettingsApiVM settingsApi_;
    std::optional<VYNSettingsVO> settingsVO_;
};

}  // namespace vyn
