#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "VYNStorage.hpp"
#include "network/environment/VYNEnvironment.hpp"
#include "network/error/VYNError.hpp"
#include "trip/TripRemovalReason.hpp"
#include "trip/repository/VYNTripRepository.hpp"

namespace vyn {

// The trip session of the process: whether a trip is in progress (exactly when tripSessionId holds an id)
// and, while one is, the recording of its locations and events as rows of the trip store. Purely local: no
// server call. The id is copied to the key-value store ("trip_session_id") but never read back, so a new
// manager starts idle. Main thread only; rows are written by launched tasks, after the call returns, in call
// order. The environment and isMock arguments take no part in any operation.
class VYNTripManager {
public:
    using ErrorCompletion = std::function<void(std::optional<VYNError>)>;

    // By default a repository of its own: its own connection to the store.
    explicit VYNTripManager(
        std::shared_ptr<VYNTripRepository> tripRepository = std::make_shared<VYNTripRepository>());

    // Idle: writes the trip row and a START_TRIP point, keeps the new id, and completes once with no error
    // before returning. In a trip: logs a refusal; the completion is not called.
    void startTrip(VYNEnvironment environment, bool isMock, const ErrorCompletion& completionHandler);
    // In a trip: writes an END_TRIP point, clears the id (the stored copy becomes the empty text), completes
    // once with no error. Idle: logs a refusal; the completion is not called.
    void stopCurrentTrip(VYNEnvironment environment, bool isMock, const ErrorCompletion& completionHandler);
    // In a trip: writes a FALSE_TRIP point; the trip stays in progress; completes once with no error. Idle:
    // logs a refusal; the completion is not called.
    void invalidateCurrentTrip(TripRemovalReason tripRemovalReason, VYNEnvironment environment, bool isMock,
                               const ErrorCompletion& completionHandler);
    // In a trip: a LOCATION point now; a latitude or longitude that is not finite is refused with a log line.
    // Idle: nothing.
    void onNewLocation(double lat, double lon);
    // In a trip: a GPS_ON or GPS_OFF point now. Idle: nothing.
    void onGPSStatusChange(bool isGPSOn);

    bool isTripInSession() const { return tripSessionId_.has_value(); }
    std::optional<std::string> getOngoingTripId() const { return tripSessionId_; }
    const std::optional<std::string>& tripSessionId() const { return tripSessionId_; }

private:
    std::shared_ptr<VYNTripRepository> tripRepository_;
    VYNStorage storage_;
    std::optional<std::string> tripSessionId_;
};

}  // namespace vyn
