/*
 * Fills in the environment and endpoint of a trip list request and hands it, with the completion,
 * to the shared call runner.
 */
#include "trip/uploader/VYNTripApiVM.hpp"

#include "network/requestsender/VYNApiCall.hpp"

namespace vyn {

void VYNTripApiVM::fetchTripList(VYNEnvironment environment, bool isMock,
                                 VYNCompletion<VYNTripListVO> completion) const {
    VYNApiCallData data;
    data.environment = environment;
    data.endPoint = VYNEndPoint::TRIPS;
    runApiCall<VYNTripListVO>(std::move(data), isMock, std::move(completion));
}

}  // namespace vyn
