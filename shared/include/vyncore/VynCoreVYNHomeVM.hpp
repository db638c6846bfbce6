#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/NotificationValue.hpp"
#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreKLPTripData.hpp"
#include "vyncore/VynCoreTripRemovalReason.hpp"
#include "vyncore/VynCoreVYNEnvironment.hpp"
#include "vyncore/VynCoreVYNError.hpp"
#include "vyncore/VynCoreVYNLifetimeScoreVO.hpp"
#include "vyncore/VynCoreVYNTripScoreVO.hpp"

namespace vyn {

class VYNHomeVM;

// The home data: fetches and keeps the home reply (the last trip's score block and the lifetime block),
// offers the reasons a driver may give for removing a trip, and removes a trip or stops the trip in progress
// on the server. Each instance keeps its own reply. Main thread only; every completion runs exactly once on
// the main thread with the call's error, or nullptr on success. Environments and reasons passed in are never
// nullptr: a nullptr one ends the process with a diagnostic line.
class VynCoreVYNHomeVM final : public VynCoreBase {
public:
    using Dictionary = NotificationValue::Dictionary;
    using CompletionHandler = std::function<void(std::shared_ptr<VynCoreVYNError>)>;

    // No reply yet; the seven reasons a driver may pick.
    VynCoreVYNHomeVM();

    // GET "/home" with these query parameters and headers added to the common ones (null values are not
    // sent). The kept reply is replaced, by nothing after a failure, before the completion runs; read it
    // from tripScore, lifeTimeScore and tripData afterwards. In mock mode the canned reply answers at once.
    void fetchHomeDetailsCarEnvironment(const std::shared_ptr<VynCoreVYNEnvironment>& carEnvironment,
                                        const std::optional<Dictionary>& getParameters,
                                        const Dictionary& headers, bool isMock,
                                        CompletionHandler completionHandler);
    // DELETE "/trips/<trip id>" with the reason. The kept reply stays as it is; an empty trip id sends
    // nothing and answers the default error, and so does mock mode.
    void removeTripTripId(const std::string& tripId,
                          const std::shared_ptr<VynCoreTripRemovalReason>& tripRemovalReason,
                          const std::shared_ptr<VynCoreVYNEnvironment>& carEnvironment, bool isMock,
                          CompletionHandler completionHandler);
    // POST "/trips/stop-current-trip". Mock mode answers the default error at once.
    void stopOngoingTripIfAnyCarEnvironment(const std::shared_ptr<VynCoreVYNEnvironment>& carEnvironment,
                                            bool isMock, CompletionHandler completionHandler);

    // The blocks of the kept reply, nullptr without one.
    std::shared_ptr<VynCoreVYNTripScoreVO> tripScore() const;
    std::shared_ptr<VynCoreVYNLifetimeScoreVO> lifeTimeScore() const;
    // A new display row of the last trip at every read; nullptr unless the trip score carries its trip.
    std::shared_ptr<VynCoreKLPTripData> tripData() const;

    std::vector<std::shared_ptr<VynCoreTripRemovalReason>> reasonList() const;
    void setReasonList(const std::vector<std::shared_ptr<VynCoreTripRemovalReason>>& reasonList);

private:
    std::shared_ptr<VYNHomeVM> vm_;
};

}  // namespace vyn
