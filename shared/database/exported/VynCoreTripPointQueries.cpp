/*
 * Offers the point statements in a form that returns no errors. Writes run at once, and a failure
 * ends as a log line naming the action. Selects only build a query face; its fetch function logs a
 * failure and returns nullopt, whereas a select without matches gives an empty list.
 */
#include "vyncore/VynCoreTripPointQueries.hpp"

#include "database/TripPointQueries.hpp"
#include "database/exported/StoreFaceSupport.hpp"

namespace vyn {

// The methods use queries_ without a check, so it must not be null.
VynCoreTripPointQueries::VynCoreTripPointQueries(std::shared_ptr<TripPointQueries> queries)
    : queries_(std::move(queries)) {}

std::shared_ptr<VynCoreQuery<VynCoreBase>> VynCoreTripPointQueries::selectToProcessValue(
    std::int64_t value, VynCoreTripQueries::TripPointMapper mapper) const {
    // The mapper makes the objects straight from the columns, so they pass through without being
    // wrapped again.
    return mappedQueryFace<VynCoreBase>(
        queries_->selectToProcess<std::shared_ptr<VynCoreBase>>(value, std::move(mapper)));
}

std::shared_ptr<VynCoreQuery<VynCoreTripPoint>> VynCoreTripPointQueries::selectToProcessValue(
    std::int64_t value) const {
    return queryFace<VynCoreTripPoint>(queries_->selectToProcess(value), [](TripPoint row) {
        // The row is moved into a shared const value that the face takes over, which avoids
        // copying its strings.
        return std::make_shared<VynCoreTripPoint>(std::make_shared<const TripPoint>(std::move(row)));
    });
}

void VynCoreTripPointQueries::markProcessedTrip_id(const std::string& trip_id, std::int64_t id) {
    logIfFailed("mark point processed", queries_->markProcessed(trip_id, id));
}

void VynCoreTripPointQueries::markUnProcessedTrip_id(const std::string& trip_id, std::int64_t id) {
    logIfFailed("mark point unprocessed", queries_->markUnProcessed(trip_id, id));
}

void VynCoreTripPointQueries::markProcessedUsingTimestampTimestamp(std::optional<double> timestamp) {
    logIfFailed("mark points processed by timestamp", queries_->markProcessedUsingTimestamp(timestamp));
}

void VynCoreTripPointQueries::markUnProcessedUsingTimestampTimestamp(std::optional<double> timestamp) {
    logIfFailed("mark points unprocessed by timestamp", queries_->markUnProcessedUsingTimestamp(timestamp));
}

void VynCoreTripPointQueries::deleteProcessedPoints() {
    logIfFailed("delete processed points", queries_->deleteProcessedPoints());
}

}  // namespace vyn
