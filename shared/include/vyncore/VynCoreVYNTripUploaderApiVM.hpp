#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreTripPoint.hpp"
#include "vyncore/VynCoreTripRemovalReason.hpp"
#include "vyncore/VynCoreTripUploadResponse.hpp"
#include "vyncore/VynCoreVYNEnvironment.hpp"
#include "vyncore/VynCoreVYNError.hpp"

namespace vyn {

// The server client of the trip endpoints. Stateless; any number of calls may be in flight. Each completion
// runs at most once: before the call returns in mock mode (with the default error: these endpoints have no
// canned reply), otherwise later on the main thread. Main thread only. Environments and reasons are never
// nullptr: a nullptr one ends the process with a diagnostic line.
class VynCoreVYNTripUploaderApiVM final : public VynCoreBase {
public:
    using UploadCompletionHandler =
        std::function<void(std::shared_ptr<VynCoreTripUploadResponse>, std::shared_ptr<VynCoreVYNError>)>;
    using CompletionHandler = std::function<void(std::shared_ptr<VynCoreVYNError>)>;

    VynCoreVYNTripUploaderApiVM() = default;

    // POST "/trips" with the points grouped per trip; with no point nothing is sent and the completion is not
    // called.
    void sendTripDataPointsTripPoints(const std::vector<std::shared_ptr<VynCoreTripPoint>>& tripPoints,
                                      const std::shared_ptr<VynCoreVYNEnvironment>& carEnvironment,
                                      bool isMock, UploadCompletionHandler completionHandler);
    // POST "/trips" with one trip's id and start, or end, time.
    void startTripTripId(const std::string& tripId, std::int64_t startTimestamp,
                         const std::shared_ptr<VynCoreVYNEnvironment>& carEnvironment, bool isMock,
                         CompletionHandler completionHandler);
    void endTripTripId(const std::string& tripId, std::int64_t endTimestamp,
                       const std::shared_ptr<VynCoreVYNEnvironment>& carEnvironment, bool isMock,
                       CompletionHandler completionHandler);
    // DELETE "/trips/<trip id>" with the reason; an empty id sends nothing and answers the default error.
    void removeTripTripId(const std::string& tripId,
                          const std::shared_ptr<VynCoreTripRemovalReason>& tripRemovalReason,
                          const std::shared_ptr<VynCoreVYNEnvironment>& carEnvironment, bool isMock,
                          CompletionHandler completionHandler);
};

}  // namespace vyn
