/*
 * Creates the trip store's tables and brings an older file up to date. create makes both tables
 * with the current columns, while migrate adds what version 1 lacked. Both send their SQL through
 * runOnce and return the first error.
 */
#include "database/VynDbSchema.hpp"

#include "sql/SqlDriver.hpp"

namespace vyn {
namespace {

constexpr std::string_view kCreateTrip =
    "CREATE TABLE trip(\n"
    "    id TEXT NOT NULL PRIMARY KEY,\n"
    "    started_at TEXT\n"
    ")";
// eventType stands last, where the migration also puts it, so reading by position works for both
// kinds of file.
constexpr std::string_view kCreateTripPoint =
    "CREATE TABLE tripPoint(\n"
    "    id INTEGER PRIMARY KEY AUTOINCREMENT,\n"
    "    trip_id TEXT NOT NULL,\n"
    "    lat REAL NOT NULL,\n"
    "    lon REAL NOT NULL,\n"
    "    timestamp REAL,\n"
    "    processed INTEGER, -- 0 for no, 1 for yes\n"
    "    eventType TEXT DEFAULT \"LOCATION\" NOT NULL,\n"
    "\n"
    "    FOREIGN KEY (trip_id) REFERENCES trip(id)\n"
    ")";
// SQLite adds a NOT NULL column only with a non-NULL default; existing points then read as
// LOCATION.
constexpr std::string_view kAddEventType =
    "ALTER TABLE tripPoint ADD COLUMN eventType TEXT DEFAULT \"LOCATION\" NOT NULL";

SqlResult<void> runOnce(SqlDriver& driver, std::string_view sql) {
    auto ran = driver.execute(sql, {}, StatementCaching::once);
    if (!ran) {
        return ran.error();
    }
    return {};
}

}  // namespace

SqlResult<void> VynDbSchema::create(SqlDriver& driver) const {
    if (auto created = runOnce(driver, kCreateTrip); !created) {
        return created;
    }
    return runOnce(driver, kCreateTripPoint);
}

SqlResult<void> VynDbSchema::migrate(SqlDriver& driver, std::int64_t oldVersion,
                                     std::int64_t newVersion) const {
    // Going from 1 to 2 adds the column, while 2 to 3 skips it, since adding an existing column
    // would fail.
    if (oldVersion <= 1 && newVersion >= 2) {
        return runOnce(driver, kAddEventType);
    }
    return {};
}

const std::shared_ptr<const VynDbSchema>& VynDbSchema::shared() {
    // Built on the first call; C++ makes this initialization happen once even with concurrent
    // callers.
    static const auto schema = std::make_shared<const VynDbSchema>();
    return schema;
}

}  // namespace vyn
