/*
 * Builds the select for the points still to upload and runs the writes that change or remove
 * points. Marks of one point go through mark, marks by time through markUsingTimestamp. Both end,
 * like the delete, in writeAndNotify, so a failed write returns its error and notifies nobody.
 */
#include "database/TripPointQueries.hpp"

#include "database/NotifyingWrite.hpp"
#include "database/TripQueries.hpp"

namespace vyn {
namespace {

// The row id alone is unique; testing trip_id as well makes a mismatched pair change nothing.
constexpr std::string_view kMarkProcessed = "UPDATE tripPoint SET processed=1 WHERE trip_id=? AND id=?";
constexpr std::string_view kMarkUnProcessed = "UPDATE tripPoint SET processed=0 WHERE trip_id=? AND id=?";
constexpr std::string_view kDeleteProcessed = "DELETE FROM tripPoint WHERE processed=1";

// Both selects read tripPoint, so a new processed value or a deleted row can alter either result.
// The keys are notified after a successful write even if it matched no row.
std::vector<std::string> pointQueries() {
    return {std::string(TripQueries::kSelectAllTripPointsKey),
            std::string(TripPointQueries::kSelectToProcessKey)};
}

}  // namespace

Query<TripPoint> TripPointQueries::selectToProcess(std::int64_t value) const {
    return Query<TripPoint>(driver(), {std::string(kSelectToProcessKey)}, std::string(kSelectToProcessSql),
                            bindLimit(value), TripPoint::fromRow, "TripPointQueries:selectToProcess");
}

SqlResult<void> TripPointQueries::markProcessed(std::string_view trip_id, std::int64_t id) {
    return mark(kMarkProcessed, trip_id, id);
}

SqlResult<void> TripPointQueries::markUnProcessed(std::string_view trip_id, std::int64_t id) {
    return mark(kMarkUnProcessed, trip_id, id);
}

SqlResult<void> TripPointQueries::markProcessedUsingTimestamp(std::optional<double> timestamp) {
    return markUsingTimestamp("UPDATE tripPoint SET processed=1 WHERE timestamp", timestamp);
}

SqlResult<void> TripPointQueries::markUnProcessedUsingTimestamp(std::optional<double> timestamp) {
    return markUsingTimestamp("UPDATE tripPoint SET processed=0 WHERE timestamp", timestamp);
}

SqlResult<void> TripPointQueries::deleteProcessedPoints() {
    return writeAndNotify(*driver(), kDeleteProcessed, {}, pointQueries());
}

SqlDriver::Binder TripPointQueries::bindLimit(std::int64_t value) {
    // The limit is captured by value because the query object binds it when executed, after this
    // call has returned.
    return [value](SqlPreparedStatement& statement) { statement.bindLong(1, value); };
}

SqlResult<void> TripPointQueries::mark(std::string_view sql, std::string_view trip_id, std::int64_t id) {
    // Parameters count from 1, and both UPDATE texts take trip_id before id. Capturing by
    // reference relies on the write running before this call returns.
    return writeAndNotify(
        *driver(), sql,
        [&](SqlPreparedStatement& statement) {
            statement.bindString(1, trip_id);
            statement.bindLong(2, id);
        },
        pointQueries());
}

SqlResult<void> TripPointQueries::markUsingTimestamp(std::string_view setClause,
                                                     std::optional<double> timestamp) {
    // "= NULL" matches nothing, so an absent timestamp needs "IS"; the text differs per call and is not
    // cached.
    const std::string sql = std::string(setClause) + (timestamp ? "=" : " IS ") + "?";
    return writeAndNotify(
        *driver(), sql, [&](SqlPreparedStatement& statement) { statement.bindDouble(1, timestamp); },
        pointQueries(), StatementCaching::once);
}

}  // namespace vyn
