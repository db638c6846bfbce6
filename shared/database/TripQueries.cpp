/*
 * Runs the reads and writes on trips, plus the reading and inserting of a trip's points. A select
 * only packs SQL, key, binder and row mapping into a Query, while a write goes through
 * writeAndNotify at once. Trip writes notify the trip select; a point insert notifies both point
 * selects, including the one in TripPointQueries, so those waiting for points to upload hear of
 * it.
 */
#include "database/TripQueries.hpp"

#include "database/NotifyingWrite.hpp"
#include "database/TripPointQueries.hpp"

namespace vyn {
namespace {

// With no column list the values follow table order, and a column added to trip would make this
// statement fail until it supplies a third value.
constexpr std::string_view kInsertTrip = "INSERT INTO trip VALUES (?, ?)";
// SQLite assigns the omitted id. The literal 0 makes the new point visible to selectToProcess, and
// because it takes no parameter, eventType is the sixth column but the fifth parameter.
constexpr std::string_view kInsertTripPoint =
    "INSERT INTO tripPoint(trip_id,lat,lon,timestamp,processed,eventType)\nVALUES (?,?,?,?,0,?)";
constexpr std::string_view kDeleteAll = "DELETE FROM trip";

}  // namespace

Query<Trip> TripQueries::selectAll() const {
    return selectAll<Trip>([](const std::string& id, const std::optional<std::string>& started_at) {
        return Trip{id, started_at};
    });
}

Query<TripPoint> TripQueries::selectAllTripPoints(const std::string& trip_id) const {
    return Query<TripPoint>(driver(), {std::string(kSelectAllTripPointsKey)},
                            std::string(kSelectAllTripPointsSql), bindTripId(trip_id), TripPoint::fromRow,
                            "TripQueries:selectAllTripPoints");
}

SqlResult<void> TripQueries::insert(const Trip& trip) {
    return writeAndNotify(*driver(), kInsertTrip,
                          [&](SqlPreparedStatement& statement) {
                              statement.bindString(1, trip.id);
                              statement.bindString(2, trip.started_at);
                          },
                          {std::string(kSelectAllKey)});
}

SqlResult<void> TripQueries::insertTripPoint(std::string_view trip_id, double lat, double lon,
                                             std::optional<double> timestamp, std::string_view eventType) {
    return writeAndNotify(
        *driver(), kInsertTripPoint,
        [&](SqlPreparedStatement& statement) {
            statement.bindString(1, trip_id);
            statement.bindDouble(2, lat);
            statement.bindDouble(3, lon);
            statement.bindDouble(4, timestamp);
            statement.bindString(5, eventType);
        },
        {std::string(kSelectAllTripPointsKey), std::string(TripPointQueries::kSelectToProcessKey)});
}

SqlResult<void> TripQueries::deleteALL() {
    // No binder is needed without parameters, and the point selects are not notified because no
    // point row changes.
    return writeAndNotify(*driver(), kDeleteAll, {}, {std::string(kSelectAllKey)});
}

SqlDriver::Binder TripQueries::bindTripId(const std::string& trip_id) {
    // The id is copied into the binder, which runs at execution, when the caller's string may be
    // gone.
    return [trip_id](SqlPreparedStatement& statement) { statement.bindString(1, trip_id); };
}

}  // namespace vyn
