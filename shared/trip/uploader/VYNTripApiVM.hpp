#pragma once

#include "network/environment/VYNEnvironment.hpp"
#include "network/requestsender/VYNCompletion.hpp"
#include "trip/VYNTripListVO.hpp"

namespace vyn {

// The server call for the driver's past trips. Stateless: every call makes its own request and sender.
class VYNTripApiVM {
public:
    // GET "/trips" with only the common query parameters and headers. The completion runs exactly once: in
    // mock mode with the canned list before this returns, otherwise later on the main thread with the reply,
    // or the server's error, the default error for a reply that does not read, the offline error when the
    // exchange fails.
    void fetchTripList(VYNEnvironment environment, bool isMock,
                       VYNCompletion<VYNTripListVO> completion) const;
};

}  // namespace vyn
