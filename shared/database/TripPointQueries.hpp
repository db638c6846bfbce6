#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "database/TripPoint.hpp"
#include "sql/Query.hpp"
#include "sql/SqlDriver.hpp"
#include "sql/Transacter.hpp"

namespace vyn {

// The statements that read the points still to upload, mark them and delete the uploaded ones. Writes run at
// once and notify the listeners of the point selects. Every failure is SQLite's result code and message.
class TripPointQueries : public Transacter {
public:
    static constexpr std::string_view kSelectToProcessKey = "TripPointQueries.selectToProcess";

    explicit TripPointQueries(std::shared_ptr<SqlDriver> driver) : Transacter(std::move(driver)) {}

    // At most `value` unprocessed points, oldest timestamp first (NULL timestamps before all others). A
    // negative value is no limit, as SQLite reads it.
    template <class T>
    Query<T> selectToProcess(std::int64_t value, typename TripPoint::ColumnMapper<T> mapper) const {
        return Query<T>(driver(), {std::string(kSelectToProcessKey)}, std::string(kSelectToProcessSql),
                        bindLimit(value), TripPoint::rowMapper<T>(std::move(mapper)),
                        "TripPointQueries:selectToProcess");
    }
    Query<TripPoint> selectToProcess(std::int64_t value) const;

    // Marks one point, named by its trip and its row id.
    SqlResult<void> markProcessed(std::string_view trip_id, std::int64_t id);
    SqlResult<void> markUnProcessed(std::string_view trip_id, std::int64_t id);
    // Marks every point of every trip whose timestamp equals `timestamp` (absent: whose timestamp is NULL).
    SqlResult<void> markProcessedUsingTimestamp(std::optional<double> timestamp);
    SqlResult<void> markUnProcessedUsingTimestamp(std::optional<double> timestamp);
    // Deletes the points whose processed is 1; those with 0 or NULL stay.
    SqlResult<void> deleteProcessedPoints();

private:
    static constexpr std::string_view kSelectToProcessSql =
        "SELECT * FROM tripPoint WHERE processed=0 ORDER BY timestamp ASC LIMIT ?";

    static SqlDriver::Binder bindLimit(std::int64_t value);
    SqlResult<void> mark(std::string_view sql, std::string_view trip_id, std::int64_t id);
    SqlResult<void> markUsingTimestamp(std::string_view setClause, std::optional<double> timestamp);
};

}  // namespace vyn
