/*
 * Turns a row of table trip into a Trip value and gives that value its hash and text.
 */
#include "database/Trip.hpp"

#include <sqlite3.h>

#include "ValueHash.hpp"
#include "ValueText.hpp"

namespace vyn {

std::int32_t Trip::hash() const {
    return ValueHash().add(id).add(started_at).value();
}

std::string Trip::description() const {
    return "Trip [\n  id: " + id + "\n  started_at: " + describe(started_at) + "\n]";
}

SqlResult<Trip> Trip::fromRow(const SqlCursor& cursor) {
    // Columns are read by position, so 0 and 1 must match the order in CREATE TABLE trip.
    auto id = cursor.getString(0);
    if (!id) {
        return SqlError{SQLITE_CONSTRAINT_NOTNULL, "trip.id is NULL"};
    }
    return Trip{std::move(*id), cursor.getString(1)};
}

}  // namespace vyn
