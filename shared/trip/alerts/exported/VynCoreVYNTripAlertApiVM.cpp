/*
 * Starts a trip-alert fetch on a temporary internal view model and converts its reply or error
 * into exported objects for the caller's handler.
 */
#include "vyncore/VynCoreVYNTripAlertApiVM.hpp"

#include "network/exported/NetworkFaces.hpp"
#include "trip/alerts/VYNTripAlertApiVM.hpp"

namespace vyn {

void VynCoreVYNTripAlertApiVM::fetchTripAlertListTripId(const std::string& tripId,
                                                        const VynCoreVYNEnvironment& carEnvironment,
                                                        bool isMock,
                                                        CompletionHandler completionHandler) const {
    // The lambda owns the handler and captures nothing of this object, so the callback does not
    // depend on this object's lifetime.
    VYNTripAlertApiVM().fetchTripAlertList(
        tripId, internalOf(carEnvironment), isMock,
        [completion = std::move(completionHandler)](std::optional<VYNTripAlertVO> reply,
                                                    std::optional<VYNError> error) {
            // An empty handler drops the outcome, though the fetch is still made.
            if (completion) {
                completion(reply ? std::make_shared<VynCoreVYNTripAlertVO>(
                                       std::make_shared<const VYNTripAlertVO>(std::move(*reply)))
                                 : nullptr,
                           error ? faceOf(*error) : nullptr);
            }
        });
}

}  // namespace vyn
