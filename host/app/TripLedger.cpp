/*
 * Keeps a running account of trips in memory while rows come and go in the store's tripPoint
 * table. sample reads the rows above lastId_ into seen_, so a trip's totals outlast the deletion
 * of its rows; trips then sets what is still in the table against them. Every read goes through
 * query, which opens the connection on first use and yields no rows until the store and its table
 * exist.
 */
#include "TripLedger.hpp"

#include <algorithm>

namespace vyn {
namespace {

std::string textColumn(sqlite3_stmt* statement, int column) {
    const auto* text = sqlite3_column_text(statement, column);
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

bool TripLedger::open() {
    if (db_) {
        return true;
    }
    if (!std::filesystem::exists(store_)) {
        return false;
    }
    sqlite3* opened = nullptr;
    if (sqlite3_open_v2(store_.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it still has to be
        // closed.
        sqlite3_close(opened);
        return false;
    }
    db_.reset(opened);
    return true;
}

template <class Each>
void TripLedger::query(const char* sql, std::int64_t argument, Each each) {
    if (!open()) {
        return;
    }
    // Kept prepared: the ledger looks after every point the framework writes.
    auto& statement = statements_[sql];
    if (!statement) {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(db_.get(), sql, -1, &prepared, nullptr) != SQLITE_OK) {
            sqlite3_finalize(prepared);
            // Drops the empty entry made by the lookup above; the next call tries to prepare the
            // statement again.
            statements_.erase(sql);
            return;  // the framework has not made its tables yet
        }
        statement.reset(prepared);
    }
    // Queries without a placeholder ignore `argument`; their callers pass 0.
    if (sqlite3_bind_parameter_count(statement.get()) > 0) {
        sqlite3_bind_int64(statement.get(), 1, argument);
    }
    while (sqlite3_step(statement.get()) == SQLITE_ROW) {
        each(statement.get());
    }
    // Ends the read, so the framework's log can be copied into its file.
    sqlite3_reset(statement.get());
}

void TripLedger::sample() {
    query("SELECT id, trip_id, timestamp, lat, lon, eventType FROM tripPoint WHERE id > ? ORDER BY id",
          lastId_, [&](sqlite3_stmt* row) {
              lastId_ = sqlite3_column_int64(row, 0);
              // Read as a floating-point number and cut to whole milliseconds.
              const auto time = static_cast<std::int64_t>(sqlite3_column_double(row, 2));
              auto [entry, added] = seen_.try_emplace(textColumn(row, 1));
              auto& seen = entry->second;
              auto& trip = seen.trip;
              if (added) {
                  // Taken after the insertion, so the first trip gets 1. The map is sorted by id,
                  // so the order of appearance has to be kept separately.
                  seen.order = seen_.size();
                  trip.id = entry->first;
                  trip.start = time;
              }
              // Rows come by id, not by time, so a point with an earlier timestamp can still move
              // the start back.
              trip.start = std::min(trip.start, time);
              trip.end = std::max(trip.end, time);
              ++trip.recorded;
              // A point that marks the GPS switched on or off is no position.
              if (textColumn(row, 5) != "LOCATION") {
                  // Such a point counts as recorded but leaves `last` alone, so the distance runs
                  // from the position before it to the one after.
                  return;
              }
              const CLLocation point(sqlite3_column_double(row, 3), sqlite3_column_double(row, 4));
              if (seen.last) {
                  trip.metres += seen.last->distance(point);
              }
              seen.last = point;
          });
}

std::vector<TripLedger::Trip> TripLedger::trips() {
    // Has to come before the count: a row counted as pending but not yet as recorded would make
    // uploaded() wrap below zero.
    sample();
    std::map<std::string, std::size_t> pending;
    query("SELECT trip_id, COUNT(*) FROM tripPoint GROUP BY trip_id", 0, [&](sqlite3_stmt* row) {
        pending[textColumn(row, 0)] = static_cast<std::size_t>(sqlite3_column_int64(row, 1));
    });
    std::vector<const Seen*> ordered;
    for (const auto& [id, seen] : seen_) {
        ordered.push_back(&seen);
    }
    std::sort(ordered.begin(), ordered.end(), [](auto* a, auto* b) { return a->order < b->order; });
    std::vector<Trip> trips;
    for (const auto* seen : ordered) {
        trips.push_back(seen->trip);
        // A trip with no rows left gets 0 here, so all its points count as uploaded; 10 recorded
        // with 3 left gives 7.
        trips.back().pending = pending[seen->trip.id];
    }
    return trips;
}

// Covers all trips together, and is also 0 while the store cannot be read.
std::size_t TripLedger::pendingPoints() {
    std::size_t count = 0;
    query("SELECT COUNT(*) FROM tripPoint", 0,
          [&](sqlite3_stmt* row) { count = static_cast<std::size_t>(sqlite3_column_int64(row, 0)); });
    return count;
}

}  // namespace vyn
