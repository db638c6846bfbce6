/*
 * Exposes the trip repository through wrapper types: arguments are passed on, and fetched rows are
 * wrapped into shared face objects before the caller's callback sees them. The work itself, its
 * order and its failure handling stay with the wrapped repository.
 */
#include "vyncore/VynCoreVYNTripRepository.hpp"

#include "face/FaceEnums.hpp"
#include "face/RequiredArgument.hpp"
#include "trip/repository/VYNTripRepository.hpp"

namespace vyn {
namespace {

// Adapts a callback that takes faces to one that takes rows. The result is callable even when the
// given callback is empty, so the check for that is made inside, when the rows arrive.
template <class Face, class Row>
std::function<void(std::vector<Row>)> facesTo(
    std::function<void(std::vector<std::shared_ptr<Face>>)> callback) {
    return [callback = std::move(callback)](std::vector<Row> rows) {
        std::vector<std::shared_ptr<Face>> faces;
        faces.reserve(rows.size());
        for (auto& row : rows) {
            // Each row is moved into its own shared const object, so a face stays valid after the
            // vector of rows is gone.
            faces.push_back(std::make_shared<Face>(std::make_shared<const Row>(std::move(row))));
        }
        if (callback) {
            callback(std::move(faces));
        }
    };
}

}  // namespace

// With a database given, the repository shares its store; with null, it builds its default store
// over a new driver.
VynCoreVYNTripRepository::VynCoreVYNTripRepository(const std::shared_ptr<VynCoreVynDb>& db)
    : repository_(db ? std::make_shared<VYNTripRepository>(db->db())
                     : std::make_shared<VYNTripRepository>()) {}

VynCoreVYNTripRepository::VynCoreVYNTripRepository(std::shared_ptr<VYNTripRepository> repository)
    : repository_(std::move(repository)) {}

std::string VynCoreVYNTripRepository::startTrip() {
    return repository_->startTrip();
}

void VynCoreVYNTripRepository::addTripPointTripId(const std::string& tripId, double lat, double lon,
                                                  std::int64_t timestamp) {
    repository_->addTripPoint(tripId, lat, lon, timestamp);
}

void VynCoreVYNTripRepository::addTripEventsTripId(const std::string& tripId, std::int64_t timestamp,
                                                   const std::shared_ptr<VynCoreEventType>& eventType) {
    // The wrapper is mapped back to the native enum here, before the call, so the task holds a
    // plain value.
    repository_->addTripEvents(tripId, timestamp, *enumValue<EventType>(requireArgument(eventType)));
}

void VynCoreVYNTripRepository::getAllTripsOnTripsFetched(TripsCallback onTripsFetched) {
    repository_->getAllTrips(facesTo<VynCoreTrip, Trip>(std::move(onTripsFetched)));
}

void VynCoreVYNTripRepository::getAllTripPointsTripId(const std::string& tripId,
                                                      TripPointsCallback onTripPointsFetched) {
    repository_->getAllTripPoints(tripId,
                                  facesTo<VynCoreTripPoint, TripPoint>(std::move(onTripPointsFetched)));
}

// No failure callback is passed, so when the select fails the caller's callback is simply not run.
void VynCoreVYNTripRepository::getUnprocessedTripPointsCount(std::int32_t count,
                                                             TripPointsCallback onTripPointsFetched) {
    repository_->getUnprocessedTripPoints(
        count, facesTo<VynCoreTripPoint, TripPoint>(std::move(onTripPointsFetched)));
}

void VynCoreVYNTripRepository::markAsProcessedTimestamp(std::int64_t timestamp) {
    repository_->markAsProcessed(timestamp);
}

// Passes no onDone, so the caller is not told when the deletion has run.
void VynCoreVYNTripRepository::deleteProcessedTripPoints() {
    repository_->deleteProcessedTripPoints();
}

}  // namespace vyn
