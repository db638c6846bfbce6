#pragma once

#include <functional>
#include <memory>
#include <string>

#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreVYNEnvironment.hpp"
#include "vyncore/VynCoreVYNError.hpp"
#include "vyncore/VynCoreVYNTripAlertVO.hpp"

namespace vyn {

// The server call for one trip's alerts. Holds no state; compared by identity. Main thread only.
class VynCoreVYNTripAlertApiVM final : public VynCoreBase {
public:
    using CompletionHandler =
        std::function<void(std::shared_ptr<VynCoreVYNTripAlertVO>, std::shared_ptr<VynCoreVYNError>)>;

    VynCoreVYNTripAlertApiVM() = default;

    // GET "/trips/<trip id>/alerts". The completion runs exactly once with the reply or the error: in mock
    // mode before this returns, otherwise later on the main thread. An empty trip id sends nothing and
    // answers the default error.
    void fetchTripAlertListTripId(const std::string& tripId, const VynCoreVYNEnvironment& carEnvironment,
                                  bool isMock, CompletionHandler completionHandler) const;
};

}  // namespace vyn
