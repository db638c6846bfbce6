#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "sql/SqlCursor.hpp"
#include "sql/SqlResult.hpp"

namespace vyn {

// A row of table trip: one recorded trip. Rows are never deleted by the system.
struct Trip {
    // The trip id, a UUID text.
    std::string id;
    // The start instant as ISO-8601 text in UTC.
    std::optional<std::string> started_at;

    bool operator==(const Trip&) const = default;
    std::int32_t hash() const;
    // "Trip [", "  id: <id>", "  started_at: <text or null>", "]", joined by line feeds.
    std::string description() const;

    // Maps the cursor's current row of "SELECT * FROM trip"; a NULL id fails.
    static SqlResult<Trip> fromRow(const SqlCursor& cursor);

    // A caller's row mapping: id and started_at, to any value.
    template <class T>
    using ColumnMapper =
        std::function<T(const std::string& id, const std::optional<std::string>& started_at)>;

    // A query's row mapping that reads the row as fromRow does and hands its columns to `mapper`.
    template <class T>
    static std::function<SqlResult<T>(const SqlCursor&)> rowMapper(ColumnMapper<T> mapper) {
        return [mapper = std::move(mapper)](const SqlCursor& cursor) -> SqlResult<T> {
            auto row = fromRow(cursor);
            if (!row) {
                return row.error();
            }
            return mapper(row->id, row->started_at);
        };
    }
};

}  // namespace vyn
