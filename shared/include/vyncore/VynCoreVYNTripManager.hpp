#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreTripRemovalReason.hpp"
#include "vyncore/VynCoreVYNEnvironment.hpp"
#include "vyncore/VynCoreVYNError.hpp"

namespace vyn {

class VYNTripManager;

// The trip session of the process, recorded in the local trip store; no server call. A trip is in progress
// exactly while the manager holds its id in memory (a new manager holds none, whatever the store says). Make
// one and keep it for the life of the process; it owns its own connection to the store. Main thread only.
//
// A start, stop or invalidation that the state refuses writes one line and calls no completion; an accepted
// one calls its completion once, with nullptr, before returning. The environment and isMock are not used, but
// neither an environment nor a reason may be nullptr: that ends the process with a diagnostic line.
class VynCoreVYNTripManager final : public VynCoreBase {
public:
    using CompletionHandler = std::function<void(std::shared_ptr<VynCoreVYNError>)>;

    VynCoreVYNTripManager();

    // Idle: a new trip id, the trip row and a START_TRIP point, the id kept (and stored as
    // "trip_session_id").
    void startTripEnvironment(const std::shared_ptr<VynCoreVYNEnvironment>& environment, bool isMock,
                              CompletionHandler completionHandler);
    // In a trip: an END_TRIP point; the id is cleared (and "trip_session_id" becomes empty).
    void stopCurrentTripEnvironment(const std::shared_ptr<VynCoreVYNEnvironment>& environment, bool isMock,
                                    CompletionHandler completionHandler);
    // In a trip: a FALSE_TRIP point; the trip stays in progress.
    void invalidateCurrentTripTripRemovalReason(
        const std::shared_ptr<VynCoreTripRemovalReason>& tripRemovalReason,
        const std::shared_ptr<VynCoreVYNEnvironment>& environment, bool isMock,
        CompletionHandler completionHandler);
    // In a trip: a LOCATION point at the current time (a coordinate that is not finite is refused with a
    // line). Idle: nothing.
    void onNewLocationLat(double lat, double lon);
    // In a trip: a GPS_ON or GPS_OFF point at the current time. Idle: nothing.
    void onGPSStatusChangeIsGPSOn(bool isGPSOn);

    bool isTripInSession() const;
    std::optional<std::string> getOngoingTripId() const;
    std::optional<std::string> tripSessionId() const;

private:
    std::shared_ptr<VYNTripManager> manager_;
};

}  // namespace vyn
