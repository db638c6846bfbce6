#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "home/VYNHomeAPIVM.hpp"
#include "home/vo/VYNHomeVO.hpp"
#include "trip/KLPTripData.hpp"

namespace vyn {

// The home data as the screens read it: the last fetched home reply, the reasons a driver may give for
// removing a trip, and the removal and stop calls. Main thread only. Made with make_shared: a fetch still
// stores its reply when it completes after every other owner let go.
class VYNHomeVM : public std::enable_shared_from_this<VYNHomeVM> {
public:
    using ErrorCompletion = VYNHomeAPIVM::ErrorCompletion;

    // Fetches the home reply. Whatever the outcome, the kept reply is replaced (by nothing after a failure)
    // before the completion runs.
    void fetchHomeDetails(VYNEnvironment carEnvironment, std::optional<ParamMap> getParameters,
                          ParamMap headers, bool isMock, ErrorCompletion completionHandler);
    // Hands the call's error, or nothing, to the completion; the kept reply stays as it is.
    void removeTrip(std::string tripId, TripRemovalReason tripRemovalReason, VYNEnvironment carEnvironment,
                    bool isMock, ErrorCompletion completionHandler) const;
    void stopOngoingTripIfAny(VYNEnvironment carEnvironment, bool isMock,
                              ErrorCompletion completionHandler) const;

    // The kept reply, nullptr until a fetch succeeds and after one fails.
    const std::shared_ptr<const VYNHomeVO>& homeVO() const { return homeVO_; }
    // The blocks of the kept reply, sharing it; nullptr when there is no reply or it has no such block.
    std::shared_ptr<const VYNTripScoreVO> tripScore() const;
    std::shared_ptr<const VYNLifetimeScoreVO> lifeTimeScore() const;
    // A new display row of the last trip at every read; nullptr unless the reply's trip score has its trip.
    std::shared_ptr<KLPTripData> tripData() const;

    const std::vector<TripRemovalReason>& reasonList() const { return reasonList_; }
    void setReasonList(std::vector<TripRemovalReason> reasonList) { reasonList_ = std::move(reasonList); }

    // Every reason but APP_DETECTED_FALSE_TRIP, which the app decides on and a driver never picks.
    static std::vector<TripRemovalReason> offeredReasons();

private:
    VYNHomeAPIVM homeAPIVM_;
    std::shared_ptr<const VYNHomeVO> homeVO_;
    std::vector<TripRemovalReason> reasonList_ = offeredReasons();
};

}  // namespace vyn
