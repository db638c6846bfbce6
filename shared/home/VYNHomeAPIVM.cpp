/*
 * Describes the home calls as request data and hands them to the shared call runners. Fetching
 * delivers a decoded reply or an error, while removing and stopping a trip deliver only an error
 * or nothing. The mock flag travels beside the request data, so the request is described the same
 * way in both modes.
 */
#include "home/VYNHomeAPIVM.hpp"

#include "network/requestsender/VYNApiCall.hpp"
#include "network/response/VYNUnreadReply.hpp"
#include "trip/uploader/VYNTripUploaderApiVM.hpp"

namespace vyn {

void VYNHomeAPIVM::fetchHomeDetails(VYNEnvironment environment, bool isMock,
                                    std::optional<ParamMap> getParameters, ParamMap headers,
                                    VYNCompletion<VYNHomeVO> completionHandler) const {
    VYNApiCallData data;
    data.environment = environment;
    data.endPoint = VYNEndPoint::HOME;
    // An absent map is passed on as absent, not as an empty one.
    data.query = std::move(getParameters);
    data.headers = std::move(headers);
    runApiCall<VYNHomeVO>(std::move(data), isMock, std::move(completionHandler));
}

void VYNHomeAPIVM::removeTrip(std::string tripId, TripRemovalReason tripRemovalReason,
                              VYNEnvironment environment, bool isMock,
                              ErrorCompletion completionHandler) const {
    // The trip uploader sends the very same request: one path, one body, one reading of the reply.
    VYNTripUploaderApiVM().removeTrip(std::move(tripId), tripRemovalReason, environment, isMock,
                                      std::move(completionHandler));
}

void VYNHomeAPIVM::stopOngoingTripIfAny(VYNEnvironment environment, bool isMock,
                                        ErrorCompletion completionHandler) const {
    // Only the environment and the endpoint are set; the other fields keep the defaults of
    // VYNApiCallData.
    VYNApiCallData data;
    data.environment = environment;
    data.endPoint = VYNEndPoint::STOP_TRIP;
    // The reply type serves only to decide success, since the completion has no parameter for a
    // reply.
    runErrorOnlyCall<VYNUnreadReply>(std::move(data), isMock, std::move(completionHandler));
}

}  // namespace vyn
