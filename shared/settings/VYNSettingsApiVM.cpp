/*
 * Turns each settings operation into a VYNApiCallData and passes it to runApiCall together with
 * the mock flag and the completion. Both operations read the answer as VYNSettingsVO; they differ
 * in the endpoint and in whether a body is attached.
 */
#include "settings/VYNSettingsApiVM.hpp"

#include "network/requestsender/VYNApiCall.hpp"
#include "settings/VYNSettingData.hpp"

namespace vyn {

void VYNSettingsApiVM::fetchSettingsDetails(VYNEnvironment environment, bool isMock,
                                            VYNCompletion<VYNSettingsVO> completion) const {
    // No body is set on this path, so the call keeps the default one of VYNApiCallData.
    VYNApiCallData data;
    data.environment = environment;
    data.endPoint = VYNEndPoint::GET_SETTINGS;
    runApiCall<VYNSettingsVO>(std::move(data), isMock, std::move(completion));
}

void VYNSettingsApiVM::updateSettings(std::optional<VYNVehicleType> vehicleType,
                                      std::optional<std::string> brandAndMake,
                                      std::optional<std::vector<VYNSettingGeofenceData>> geoFences,
                                      VYNEnvironment environment, bool isMock,
                                      VYNCompletion<VYNSettingsVO> completion) const {
    const VYNSettingData body(vehicleType, std::move(brandAndMake), std::move(geoFences));
    VYNApiCallData data;
    data.environment = environment;
    data.endPoint = VYNEndPoint::UPDATE_SETTINGS;
    data.body = VYNRequestBody::make(body);
    // The call data is moved away here, so every field must be set before this line.
    runApiCall<VYNSettingsVO>(std::move(data), isMock, std::move(completion));
}

}  // namespace vyn
