#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreVYNEnvironment.hpp"
#include "vyncore/VynCoreVYNError.hpp"
#include "vyncore/VynCoreVYNGeoFence.hpp"
#include "vyncore/VynCoreVYNSettingGeofenceData.hpp"
#include "vyncore/VynCoreVYNVehicleType.hpp"
#include "vyncore/VynCoreVYNVehicleTypeVO.hpp"

namespace vyn {

class VYNSettingsVM;

// The user's settings: the kind of car, its brand and make, and the saved home and work places. Fetches or
// updates them and keeps the last reply, read through the four properties. Compared by identity. Main thread
// only; the completion runs exactly once with the call's error or nullptr, after the kept reply has been
// replaced (by nothing after any failure): in mock mode before the call returns, otherwise later on the main
// thread. A call in flight keeps the view model and its completion alive.
class VynCoreVYNSettingsVM final : public VynCoreBase {
public:
    using CompletionHandler = std::function<void(std::shared_ptr<VynCoreVYNError>)>;
    using GeofenceList = std::vector<std::shared_ptr<VynCoreVYNSettingGeofenceData>>;

    // No reply yet; nothing is fetched.
    VynCoreVYNSettingsVM();

    // GET "/settings". Mock mode answers the canned settings.
    void fetchSettingsCarEnvironment(const VynCoreVYNEnvironment& carEnvironment, bool isMock,
                                     CompletionHandler completionHandler);
    // POST "/settings" with exactly the values given (nullptr / nullopt ones left out of the body); the kept
    // reply becomes the server's answer, not the values sent. Mock mode answers the default error.
    void updateSettingsVehicleType(const std::shared_ptr<VynCoreVYNVehicleType>& vehicleType,
                                   const std::optional<std::string>& brandAndMake,
                                   const std::optional<GeofenceList>& geoFences,
                                   const VynCoreVYNEnvironment& carEnvironment, bool isMock,
                                   CompletionHandler completionHandler);

    // Nothing without a kept reply, else the reply's own value.
    std::optional<std::vector<std::shared_ptr<VynCoreVYNVehicleTypeVO>>> vehicleTypes() const;
    std::shared_ptr<VynCoreVYNVehicleType> userVehicleType() const;
    std::optional<std::string> userVehicleBrandAndMake() const;
    std::optional<std::vector<std::shared_ptr<VynCoreVYNGeoFence>>> geoFences() const;

private:
    std::shared_ptr<VYNSettingsVM> vm_;
};

}  // namespace vyn
