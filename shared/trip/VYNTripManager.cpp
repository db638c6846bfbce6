/*
 * Records one trip at a time: start opens a session under the id the repository returns, locations
 * and events are filed under that id, and stop closes it. The id in memory alone decides whether a
 * call is acted on. An accepted start, stop or invalidation hands its events to the repository
 * before its completion runs.
 */
#include "trip/VYNTripManager.hpp"

#include <cmath>

#include "Log.hpp"
#include "foundation/Date.hpp"

namespace vyn {

VYNTripManager::VYNTripManager(std::shared_ptr<VYNTripRepository> tripRepository)
    : tripRepository_(std::move(tripRepository)) {}

void VYNTripManager::startTrip(VYNEnvironment, bool, const ErrorCompletion& completionHandler) {
    if (tripSessionId_) {
        Log::i("A trip with id " + *tripSessionId_ + " is already going on. Cannot start new trip.");
        return;
    }
    const std::string id = tripRepository_->startTrip();
    tripSessionId_ = id;
    storage_.setTripSessionId(id);
    tripRepository_->addTripEvents(id, EventType::START_TRIP);
    Log::i("Started the trip with: " + id);
    if (completionHandler) {
        completionHandler(std::nullopt);
    }
}

void VYNTripManager::stopCurrentTrip(VYNEnvironment, bool, const ErrorCompletion& completionHandler) {
    if (!tripSessionId_) {
        Log::i("No trip is going on. Nothing to stop.");
        return;
    }
    // Moving the text out leaves the optional engaged, so reset() is what ends the session; the
    // local id is still needed for the END_TRIP event.
    const std::string id = std::move(*tripSessionId_);
    tripSessionId_.reset();
    storage_.setTripSessionId("");
    tripRepository_->addTripEvents(id, EventType::END_TRIP);
    // The session is already cleared here, so a completion may start the next trip.
    if (completionHandler) {
        completionHandler(std::nullopt);
    }
}

void VYNTripManager::invalidateCurrentTrip(TripRemovalReason, VYNEnvironment, bool,
                                           const ErrorCompletion& completionHandler) {
    if (!tripSessionId_) {
        Log::i("No trip is going on. Nothing to invalidate");
        return;
    }
    // The id is kept, so a later stop still adds END_TRIP after FALSE_TRIP.
    tripRepository_->addTripEvents(*tripSessionId_, EventType::FALSE_TRIP);
    if (completionHandler) {
        completionHandler(std::nullopt);
    }
}

void VYNTripManager::onNewLocation(double lat, double lon) {
    if (!tripSessionId_) {
        return;
    }
    // Such a point could not be written as JSON, so it would fail every upload of its batch.
    if (!std::isfinite(lat) || !std::isfinite(lon)) {
        Log::w("A location that is not a finite number was not recorded.");
        return;
    }
    // The time is taken in this call, not when the row is written.
    tripRepository_->addTripPoint(*tripSessionId_, lat, lon, Date().millisecondsSince1970());
}

void VYNTripManager::onGPSStatusChange(bool isGPSOn) {
    if (!tripSessionId_) {
        return;
    }
    // Repeated reports are not merged: two calls with true add two GPS_ON events.
    tripRepository_->addTripEvents(*tripSessionId_, isGPSOn ? EventType::GPS_ON : EventType::GPS_OFF);
}

}  // namespace vyn
