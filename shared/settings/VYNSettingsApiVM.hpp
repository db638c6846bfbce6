#pragma once

#include <optional>
#include <string>
#include <vector>

#include "network/environment/VYNEnvironment.hpp"
#include "network/requestsender/VYNCompletion.hpp"
#include "settings/VYNSettingGeofenceData.hpp"
#include "settings/VYNSettingsVO.hpp"
#include "settings/VYNVehicleType.hpp"

namespace vyn {

// The server calls on the user's settings. Stateless: every call makes its own request and sender. Each
// completion runs exactly once: in mock mode before the call returns, otherwise later on the main thread,
// with the settings reply, or the server's error, the default error for a reply that does not read, the
// offline error when the exchange fails.
class VYNSettingsApiVM {
public:
    // GET "/settings". Mock mode answers the canned settings.
    void fetchSettingsDetails(VYNEnvironment environment, bool isMock,
                              VYNCompletion<VYNSettingsVO> completion) const;
    // POST "/settings" with a body of exactly the values given (absent ones left out); the reply is read as
    // settings. A coordinate that is not finite cannot be written: the call fails as offline. Mock mode has
    // no canned answer and gets the default error.
    void updateSettings(std::optional<VYNVehicleType> vehicleType, std::optional<std::string> brandAndMake,
                        std::optional<std::vector<VYNSettingGeofenceData>> geoFences,
                        VYNEnvironment environment, bool isMock,
                        VYNCompletion<VYNSettingsVO> completion) const;
};

}  // namespace vyn
