/*
 * Offers the trip statements in a form that returns no errors. Each select comes in two forms: one
 * wraps rows in VynCoreTrip or VynCoreTripPoint, the other lets a caller's mapper build the
 * objects. Writes run at once and log a failure, so a caller learns nothing of it from the call
 * itself.
 */
#include "vyncore/VynCoreTripQueries.hpp"

#include "database/TripQueries.hpp"
#include "database/exported/StoreFaceSupport.hpp"

namespace vyn {

// The methods use queries_ without a check, so it must not be null.
VynCoreTripQueries::VynCoreTripQueries(std::shared_ptr<TripQueries> queries) : queries_(std::move(queries)) {}

std::shared_ptr<VynCoreQuery<VynCoreBase>> VynCoreTripQueries::selectAllMapper(TripMapper mapper) const {
    return mappedQueryFace<VynCoreBase>(queries_->selectAll<std::shared_ptr<VynCoreBase>>(std::move(mapper)));
}

std::shared_ptr<VynCoreQuery<VynCoreTrip>> VynCoreTripQueries::selectAll() const {
    return queryFace<VynCoreTrip>(queries_->selectAll(), [](Trip row) {
        // Wrapping the moved row in a shared value selects the constructor that adopts it, rather
        // than the one taking separate fields.
        return std::make_shared<VynCoreTrip>(std::make_shared<const Trip>(std::move(row)));
    });
}

std::shared_ptr<VynCoreQuery<VynCoreBase>> VynCoreTripQueries::selectAllTripPointsTrip_id(
    const std::string& trip_id, TripPointMapper mapper) const {
    return mappedQueryFace<VynCoreBase>(
        queries_->selectAllTripPoints<std::shared_ptr<VynCoreBase>>(trip_id, std::move(mapper)));
}

std::shared_ptr<VynCoreQuery<VynCoreTripPoint>> VynCoreTripQueries::selectAllTripPointsTrip_id(
    const std::string& trip_id) const {
    // Nothing is read yet: trip_id is stored in the query's binder, and this lambda runs for each
    // row at fetch time.
    return queryFace<VynCoreTripPoint>(queries_->selectAllTripPoints(trip_id), [](TripPoint row) {
        return std::make_shared<VynCoreTripPoint>(std::make_shared<const TripPoint>(std::move(row)));
    });
}

void VynCoreTripQueries::insertTrip(const std::shared_ptr<VynCoreTrip>& trip) {
    if (!trip) {
        return;  // an array or argument from the app cannot hold nil
    }
    // An id that is already stored leaves the old row as it is, and the constraint error goes to
    // the log.
    logIfFailed("insert trip", queries_->insert(*trip->value()));
}

void VynCoreTripQueries::insertTripPointTrip_id(const std::string& trip_id, double lat, double lon,
                                                std::optional<double> timestamp,
                                                const std::string& eventType) {
    logIfFailed("insert trip point", queries_->insertTripPoint(trip_id, lat, lon, timestamp, eventType));
}

void VynCoreTripQueries::deleteALL() {
    logIfFailed("delete all trips", queries_->deleteALL());
}

}  // namespace vyn
