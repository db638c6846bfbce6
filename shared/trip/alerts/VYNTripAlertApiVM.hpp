#pragma once

#include <string>

#include "network/environment/VYNEnvironment.hpp"
#include "network/requestsender/VYNCompletion.hpp"
#include "trip/alerts/VYNTripAlertVO.hpp"

namespace vyn {

// The server call for one trip's alerts. Stateless: every call makes its own request and sender.
class VYNTripAlertApiVM {
public:
    // GET "/trips/<trip id>/alerts", the id as one percent-encoded path segment, with only the common query
    // parameters and headers. An empty trip id sends nothing and answers the default error. The completion
    // runs exactly once: in mock mode with the canned alerts before this returns, otherwise later on the main
    // thread with the reply or the call's error.
    void fetchTripAlertList(std::string tripId, VYNEnvironment carEnvironment, bool isMock,
                            VYNCompletion<VYNTripAlertVO> completionHandler) const;
};

}  // namespace vyn
