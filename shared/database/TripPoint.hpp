#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "sql/SqlCursor.hpp"
#include "sql/SqlResult.hpp"

namespace vyn {

// A row of table tripPoint: one recorded position or trip event, fields in column order.
struct TripPoint {
    // Given by SQLite; never reused.
    std::int64_t id = 0;
    std::string trip_id;
    double lat = 0;
    double lon = 0;
    // Epoch milliseconds, kept as a real number.
    std::optional<double> timestamp;
    // 0 until the server has accepted the point, then 1.
    std::optional<std::int64_t> processed;
    // The name of an EventType entry.
    std::string eventType = "LOCATION";

    // Doubles compare by their bit patterns: a NaN equals itself, 0.0 differs from -0.0.
    bool operator==(const TripPoint& other) const;
    std::int32_t hash() const;
    // "TripPoint [", one "  <field>: <value>" line per field (null when absent), "]", joined by line feeds.
    std::string description() const;

    // Maps the cursor's current row of "SELECT * FROM tripPoint"; a NULL in a required column fails.
    static SqlResult<TripPoint> fromRow(const SqlCursor& cursor);

    // A caller's row mapping: the seven columns in table order, to any value.
    template <class T>
    using ColumnMapper = std::function<T(
        std::int64_t id, const std::string& trip_id, double lat, double lon, std::optional<double> timestamp,
        std::optional<std::int64_t> processed, const std::string& eventType)>;

    // A query's row mapping that reads the row as fromRow does and hands its columns to `mapper`.
    template <class T>
    static std::function<SqlResult<T>(const SqlCursor&)> rowMapper(ColumnMapper<T> mapper) {
        return [mapper = std::move(mapper)](const SqlCursor& cursor) -> SqlResult<T> {
            auto row = fromRow(cursor);
            if (!row) {
                return row.error();
            }
            return mapper(row->id, row->trip_id, row->lat, row->lon, row->timestamp, row->processed,
                          row->eventType);
        };
    }
};

}  // namespace vyn
