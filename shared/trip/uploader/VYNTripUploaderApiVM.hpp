#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "database/TripPoint.hpp"
#include "network/environment/VYNEnvironment.hpp"
#include "network/error/VYNError.hpp"
#include "network/requestsender/VYNCompletion.hpp"
#include "trip/TripRemovalReason.hpp"
#include "trip/uploader/TripUploadResponse.hpp"
#include "trip/uploader/UploadableTripDataVO.hpp"

namespace vyn {

// The server client of the trip endpoints. Stateless: every call builds its own request and sender, and any
// number may be in flight. Completions run at most once: in mock mode before the call returns (with the
// default error, as neither endpoint has a canned reply), otherwise later on the main thread.
class VYNTripUploaderApiVM {
public:
    using ErrorCompletion = std::function<void(std::optional<VYNError>)>;

    // Sends the points grouped per trip as one POST "/trips". With no point nothing is sent and the
    // completion is not called. The body goes to the debug log.
    void sendTripDataPoints(const std::vector<TripPoint>& tripPoints, VYNEnvironment carEnvironment,
                            bool isMock, VYNCompletion<TripUploadResponse> completionHandler) const;

    // Tell the server of one trip's start or end (POST "/trips") or ask it to remove a trip
    // (DELETE "/trips/<id>"); the completion gets the call's error or nothing.
    void startTrip(std::string tripId, std::int64_t startTimestamp, VYNEnvironment carEnvironment,
                   bool isMock, ErrorCompletion completionHandler) const;
    void endTrip(std::string tripId, std::int64_t endTimestamp, VYNEnvironment carEnvironment, bool isMock,
                 ErrorCompletion completionHandler) const;
    void removeTrip(std::string tripId, TripRemovalReason tripRemovalReason, VYNEnvironment carEnvironment,
                    bool isMock, ErrorCompletion completionHandler) const;

    // The upload body: one TripDataVO per trip, in the order of each trip's first point, each point applied
    // to its trip by kind (a later start, end or false-trip point replaces an earlier one's time).
    static UploadableTripDataVO makeUploadBody(const std::vector<TripPoint>& tripPoints);
    // A point's time as sent: the stored real truncated toward zero (NaN 0, clamped to the 64-bit range).
    static std::optional<std::int64_t> timeOf(const TripPoint& point);
};

}  // namespace vyn
