#pragma once

#include <functional>
#include <optional>
#include <string>

#include "home/vo/VYNHomeVO.hpp"
#include "network/environment/VYNEnvironment.hpp"
#include "network/error/VYNError.hpp"
#include "network/params/ParamMap.hpp"
#include "network/requestsender/VYNCompletion.hpp"
#include "trip/TripRemovalReason.hpp"
#include "trip/uploader/TripRemovalBodyParams.hpp"

namespace vyn {

// The server calls of the home data: the home reply, the removal of a wrongly detected trip and the stop of
// the trip in progress. Holds nothing: every call builds and sends its own request, with its own sender, and
// any number may be in flight. Each completion runs exactly once on the main thread: in mock mode before the
// call returns, otherwise later, also when nobody holds the caller any more.
class VYNHomeAPIVM {
public:
    // {"body":"","actual_trip_type":<reason>}: the removal body the trip uploader sends too.
    using TripRemovalBodyParams = vyn::TripRemovalBodyParams;
    using ErrorCompletion = std::function<void(std::optional<VYNError>)>;

    // GET "/home", the caller's query and header maps merged with the common ones (the common value wins a
    // clash). The reply, or nothing and the error.
    void fetchHomeDetails(VYNEnvironment environment, bool isMock, std::optional<ParamMap> getParameters,
                          ParamMap headers, VYNCompletion<VYNHomeVO> completionHandler) const;

    // DELETE "/trips/<trip id>" with the reason as its body. Nothing when the reply decodes, else the error;
    // an empty trip id sends nothing and answers the default error.
    void removeTrip(std::string tripId, TripRemovalReason tripRemovalReason, VYNEnvironment environment,
                    bool isMock, ErrorCompletion completionHandler) const;

    // POST "/trips/stop-current-trip", without a body. Nothing when the reply decodes, else the error.
    void stopOngoingTripIfAny(VYNEnvironment environment, bool isMock,
                              ErrorCompletion completionHandler) const;
};

}  // namespace vyn
