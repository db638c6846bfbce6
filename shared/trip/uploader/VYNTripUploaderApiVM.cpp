/*
 * Builds and sends the trip requests: a batch of stored points, a single start or end, and a
 * removal. Points are grouped by trip id into one body, where each point's kind decides which
 * field it fills. The requests share one way of filling in call data, and the body is turned into
 * JSON before the call is made. The time conversion is also used by the uploader to match a reply
 * against the points it sent, so both sides must keep using it.
 */
#include "trip/uploader/VYNTripUploaderApiVM.hpp"

#include <cmath>
#include <limits>
#include <unordered_map>

#include "Log.hpp"
#include "ModuleValues.hpp"
#include "network/requestsender/VYNApiCall.hpp"
#include "network/response/VYNBaseResponse.hpp"
#include "network/response/VYNUnreadReply.hpp"
#include "trip/uploader/EventType.hpp"
#include "trip/uploader/TripRemovalBodyParams.hpp"

namespace vyn {
namespace {

// The body's JSON text for the log, or why it has none.
std::string loggedText(const VYNRequestBody& body) {
    const auto& text = body.text();
    return text ? *text : "The body cannot be written: " + text.error().description();
}

// Files one point into its trip. A later start, end or false-trip point overwrites an earlier one,
// while GPS changes and samples are appended in point order. The two lists must already exist,
// because they are dereferenced unchecked; makeUploadBody creates them empty.
void apply(const TripPoint& point, TripDataVO& trip) {
    const auto time = VYNTripUploaderApiVM::timeOf(point);
    const auto& kind = point.eventType;
    if (kind == name(EventType::START_TRIP)) {
        trip.startTime = time;
    } else if (kind == name(EventType::END_TRIP)) {
        trip.endTime = time;
    } else if (kind == name(EventType::FALSE_TRIP)) {
        trip.falseTripDetectedAt = time;
    } else if (kind == name(EventType::GPS_OFF)) {
        trip.gpsStateChange->push_back(GPSStateVO{time, false});
    } else if (kind == name(EventType::GPS_ON)) {
        trip.gpsStateChange->push_back(GPSStateVO{time, true});
    } else {
        // Every kind not matched above lands here, LOCATION included, and is sent as a sample.
        trip.events->push_back(EventDataVO{time, point.lat, point.lon});
    }
}

// Fills in what the POST and DELETE calls have in common. The query is set to an empty map here,
// whereas the trip list call leaves it at its default.
VYNApiCallData callData(VYNEnvironment environment, VYNEndPoint endPoint, VYNRequestBody body) {
    VYNApiCallData data;
    data.environment = environment;
    data.endPoint = endPoint;
    data.body = std::move(body);
    data.query = ParamMap{};
    return data;
}

// A start or an end: one trip holding its id and one time.
void sendOneTrip(TripDataVO trip, VYNEnvironment environment, bool isMock,
                 VYNTripUploaderApiVM::ErrorCompletion completion) {
    auto body = VYNRequestBody::make(UploadableTripDataVO(std::vector<TripDataVO>{std::move(trip)}));
    runErrorOnlyCall<VYNBaseResponse>(callData(environment, VYNEndPoint::UPLOAD_TRIP_DATA, std::move(body)),
                                      isMock, std::move(completion));
}

}  // namespace

// Converts the stored double to whole milliseconds by dropping the fraction: 1500.9 gives 1500. A
// missing time stays missing, NaN becomes 0, and values beyond the 64-bit range are clamped,
// because casting them would be undefined behaviour.
std::optional<std::int64_t> VYNTripUploaderApiVM::timeOf(const TripPoint& point) {
    if (!point.timestamp) {
        return std::nullopt;
    }
    const double value = *point.timestamp;
    if (std::isnan(value)) {
        return 0;
    }
    // 2^63 is exact as a double; every double below it and above -2^63 truncates into range.
    constexpr double kLimit = 9223372036854775808.0;
    if (value >= kLimit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (value <= -kLimit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(value);
}

// Groups points by trip, keeping trips in order of first appearance and points in their given
// order.
UploadableTripDataVO VYNTripUploaderApiVM::makeUploadBody(const std::vector<TripPoint>& tripPoints) {
    std::vector<TripDataVO> trips;
    std::unordered_map<std::string, std::size_t> positionOfTrip;
    for (const auto& point : tripPoints) {
        // The map stores positions, not pointers, because growing the vector may move its trips.
        // For trip ids A, B, A, the first two get positions 0 and 1, and the third point finds A
        // at 0 again.
        auto [at, isNew] = positionOfTrip.try_emplace(point.trip_id, trips.size());
        if (isNew) {
            trips.push_back(TripDataVO{point.trip_id, std::nullopt, std::nullopt, std::nullopt,
                                       std::vector<GPSStateVO>{}, std::vector<EventDataVO>{}});
        }
        apply(point, trips[at->second]);
    }
    return UploadableTripDataVO(std::move(trips));
}

// Sends the batch as one request. For an empty batch it logs and returns without calling the
// completion, so a caller that waits for a reply must handle that case itself, as the uploader
// does.
void VYNTripUploaderApiVM::sendTripDataPoints(const std::vector<TripPoint>& tripPoints,
                                              VYNEnvironment carEnvironment, bool isMock,
                                              VYNCompletion<TripUploadResponse> completionHandler) const {
    const UploadableTripDataVO body = makeUploadBody(tripPoints);
    auto requestBody = VYNRequestBody::make(body);
    // Location data stays out of the ordinary log.
    Log::d(loggedText(requestBody));
    if (body.trips->empty()) {
        Log::i("No trip data to upload at this point of time.");
        return;
    }
    runApiCall<TripUploadResponse>(
        callData(carEnvironment, VYNEndPoint::UPLOAD_TRIP_DATA, std::move(requestBody)), isMock,
        std::move(completionHandler));
}

void VYNTripUploaderApiVM::startTrip(std::string tripId, std::int64_t startTimestamp,
                                     VYNEnvironment carEnvironment, bool isMock,
                                     ErrorCompletion completionHandler) const {
    // Only the id and the start time are set; the other fields, both lists included, stay without
    // a value.
    TripDataVO trip;
    trip.id = std::move(tripId);
    trip.startTime = startTimestamp;
    sendOneTrip(std::move(trip), carEnvironment, isMock, std::move(completionHandler));
}

void VYNTripUploaderApiVM::endTrip(std::string tripId, std::int64_t endTimestamp,
                                   VYNEnvironment carEnvironment, bool isMock,
                                   ErrorCompletion completionHandler) const {
    TripDataVO trip;
    trip.id = std::move(tripId);
    trip.endTime = endTimestamp;
    sendOneTrip(std::move(trip), carEnvironment, isMock, std::move(completionHandler));
}

// Sends the reason in the body and the trip id separately, in the call data. The body holds no
// location, so it is logged at info level, unlike the batch body.
void VYNTripUploaderApiVM::removeTrip(std::string tripId, TripRemovalReason tripRemovalReason,
                                      VYNEnvironment carEnvironment, bool isMock,
                                      ErrorCompletion completionHandler) const {
    auto body = VYNRequestBody::make(TripRemovalBodyParams(tripRemovalReason));
    Log::i(loggedText(body));
    auto data = callData(carEnvironment, VYNEndPoint::REMOVE_TRIP, std::move(body));
    data.tripId = std::move(tripId);
    runErrorOnlyCall<VYNUnreadReply>(std::move(data), isMock, std::move(completionHandler));
}

}  // namespace vyn
