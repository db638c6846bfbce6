/*
 * Sends the request for one trip's alerts: a fresh VYNApiCallData is filled with environment, end
 * point and trip id, then moved with the completion into runApiCall(), which is typed to answer
 * with a VYNTripAlertVO.
 */
#include "trip/alerts/VYNTripAlertApiVM.hpp"

#include "network/requestsender/VYNApiCall.hpp"

namespace vyn {

void VYNTripAlertApiVM::fetchTripAlertList(std::string tripId, VYNEnvironment carEnvironment, bool isMock,
                                           VYNCompletion<VYNTripAlertVO> completionHandler) const {
    VYNApiCallData data;
    data.environment = carEnvironment;
    data.endPoint = VYNEndPoint::TRIPALERTS;
    data.tripId = std::move(tripId);
    runApiCall<VYNTripAlertVO>(std::move(data), isMock, std::move(completionHandler));
}

}  // namespace vyn
