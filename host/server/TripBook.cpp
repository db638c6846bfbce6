/*
 * Merges uploads into trips by id and answers queries about them per user. An upload may repeat or
 * extend earlier ones: points are added once, while times it carries replace those held. Removal
 * only marks a trip, so it leaves the lookups but stays in the full copy. No method here takes a
 * lock, so concurrent callers need one, held while a returned pointer is in use.
 */
#include "server/TripBook.hpp"

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>

namespace vyn {

namespace {

// Runs for repeated points too, so a phone that lost the reply still gets its acknowledgement.
void receive(StoredTrip& trip, std::int64_t time, std::vector<std::int64_t>& acknowledged) {
    ++trip.receipts[time];
    acknowledged.push_back(time);
}

// Keeps `value` at `time` unless it is a point sent again: one equal to a point the trip holds (its reply was
// lost, two uploads ran at once), where this upload carries no more such points than the trip holds. `copy`
// counts the equal points of this upload before it.
template <class Value, class Same>
void keep(std::multimap<std::int64_t, Value>& held, std::int64_t time, const Value& value, int copy,
          Same same) {
    const auto [first, last] = held.equal_range(time);
    // With one equal point held, an upload carrying it twice skips the first (1 <= 0 fails) and
    // stores the second (1 <= 1), leaving two. Sending that upload again adds nothing.
    if (std::count_if(first, last, [&](const auto& entry) { return same(entry.second, value); }) <= copy) {
        // The hint is the end of the equal range, so points of one time stay in arrival order.
        held.emplace_hint(last, time, value);
    }
}

}  // namespace

bool TripBook::belongsToAnother(std::string_view userId, std::string_view tripId) const {
    const auto found = trips_.find(tripId);
    // False for an unknown id, which is free to use; a removed trip still holds its id.
    return found != trips_.end() && found->second.userId != userId;
}

void TripBook::store(const std::string& userId, const TripUpload& upload,
                     std::vector<std::int64_t>& acknowledged) {
    auto& trip = trips_[upload.id];
    trip.id = upload.id;
    // Ownership is not checked here: call belongsToAnother first, or the trip changes hands.
    trip.userId = userId;
    if (upload.startTime) {
        trip.startTime = upload.startTime;
        receive(trip, *upload.startTime, acknowledged);
    }
    if (upload.endTime) {
        trip.endTime = upload.endTime;
        receive(trip, *upload.endTime, acknowledged);
    }
    if (upload.falseTripDetectedAt) {
        trip.falseTripDetectedAt = upload.falseTripDetectedAt;
        receive(trip, *upload.falseTripDetectedAt, acknowledged);
    }
    std::map<std::pair<std::int64_t, bool>, int> gpsStateCopies;
    for (const auto& [time, isOn] : upload.gpsStateChanges) {
        keep(trip.gpsStates, time, isOn, gpsStateCopies[{time, isOn}]++, std::equal_to<>());
        receive(trip, time, acknowledged);
    }
    std::map<std::tuple<std::int64_t, double, double>, int> locationCopies;
    for (const auto& point : upload.events) {
        keep(trip.locations, point.time, point, locationCopies[{point.time, point.lat, point.lng}]++,
             [](const TrackPoint& a, const TrackPoint& b) { return a.lat == b.lat && a.lng == b.lng; });
        receive(trip, point.time, acknowledged);
    }
}

bool TripBook::remove(std::string_view userId, std::string_view tripId, std::string reason) {
    const auto found = trips_.find(tripId);
    if (found == trips_.end() || found->second.userId != userId || !found->second.isListed()) {
        return false;
    }
    found->second.removalReason = std::move(reason);
    return true;
}

bool TripBook::stopCurrentTrip(std::string_view userId) {
    StoredTrip* newest = nullptr;
    for (auto& [id, trip] : trips_) {
        if (trip.userId == userId && trip.isListed() && trip.isOngoing() &&
            (!newest || trip.startedAt() > newest->startedAt())) {
            newest = &trip;
        }
    }
    if (!newest) {
        return false;
    }
    // Ends at the latest point held, else at the uploaded start; with neither, the trip stays
    // ongoing and the result is false.
    newest->endTime = newest->locations.empty() ? newest->startedAt() : newest->locations.rbegin()->first;
    return newest->endTime.has_value();
}

const StoredTrip* TripBook::find(std::string_view userId, std::string_view tripId) const {
    const auto found = trips_.find(tripId);
    if (found == trips_.end() || found->second.userId != userId || !found->second.isListed()) {
        return nullptr;
    }
    return &found->second;
}

std::vector<const StoredTrip*> TripBook::listed(std::string_view userId) const {
    std::vector<const StoredTrip*> trips;
    for (const auto& [id, trip] : trips_) {
        if (trip.userId == userId && trip.isListed()) {
            trips.push_back(&trip);
        }
    }
    std::stable_sort(trips.begin(), trips.end(), [](const StoredTrip* a, const StoredTrip* b) {
        // Newest first, trips without a start last; equal starts keep the book's order.
        return a->startedAt() > b->startedAt();
    });
    return trips;
}

std::vector<StoredTrip> TripBook::all() const {
    std::vector<StoredTrip> trips;
    for (const auto& [id, trip] : trips_) {
        trips.push_back(trip);
    }
    return trips;
}

}  // namespace vyn
