/*
 * Turns each call into a named task on the scope, where SQL failures come back as values and are
 * logged. Reads, plain writes and event writes differ in what follows a failure: a read calls its
 * failure callback, a plain write is given up but still runs onDone, and an event write joins the
 * unwritten queue. Each task first retries that queue, so older events reach the store ahead of
 * newer work. Tasks share the store and the queue through shared pointers.
 */
#include "trip/repository/VYNTripRepository.hpp"

#include <exception>

#include "Log.hpp"
#include "UUIDProvider.hpp"
#include "foundation/Date.hpp"

namespace vyn {
namespace {

void logFailure(const std::string& name, const SqlError& error) {
    Log::e("Trip store: " + name + " failed (" + std::to_string(error.code) + "): " + error.message);
}

}  // namespace

VYNTripRepository::VYNTripRepository(std::shared_ptr<VynDb> db, TaskScope scope)
    : db_(std::move(db)), scope_(scope) {}

std::string VYNTripRepository::startTrip() {
    std::string id = getUUID();
    // The start time is fixed here, in the capture, so a row written late still carries the moment
    // of the call.
    writeEvent("insert trip", [trip = Trip{id, Date().iso8601String()}](VynDb& db) {
        return db.tripQueries()->insert(trip);
    });
    return id;
}

// Goes through write, not writeEvent, so a location point that fails is logged and not kept for a
// retry.
void VYNTripRepository::addTripPoint(std::string tripId, double lat, double lon, std::int64_t timestamp) {
    write("insert location point", [tripId = std::move(tripId), lat, lon, timestamp](VynDb& db) {
        return db.tripQueries()->insertTripPoint(tripId, lat, lon, static_cast<double>(timestamp),
                                                 name(EventType::LOCATION));
    });
}

void VYNTripRepository::addTripEvents(std::string tripId, std::int64_t timestamp, EventType eventType) {
    writeEvent("insert event point", [tripId = std::move(tripId), timestamp, eventType](VynDb& db) {
        return db.tripQueries()->insertTripPoint(tripId, 0, 0, static_cast<double>(timestamp),
                                                 name(eventType));
    });
}

void VYNTripRepository::addTripEvents(std::string tripId, EventType eventType) {
    addTripEvents(std::move(tripId), Date().millisecondsSince1970(), eventType);
}

// The query is only built here; it executes inside the task, after the writes launched before it.
void VYNTripRepository::getAllTrips(TripsCallback onTripsFetched) {
    read<Trip>("select trips", db_->tripQueries()->selectAll(), std::move(onTripsFetched), {});
}

void VYNTripRepository::getAllTripPoints(std::string tripId, TripPointsCallback onTripPointsFetched) {
    read<TripPoint>("select trip points", db_->tripQueries()->selectAllTripPoints(tripId),
                    std::move(onTripPointsFetched), {});
}

void VYNTripRepository::getUnprocessedTripPoints(std::int32_t count, TripPointsCallback onTripPointsFetched,
                                                 FailureCallback onFailure) {
    read<TripPoint>("select unprocessed points", db_->tripPointQueries()->selectToProcess(count),
                    std::move(onTripPointsFetched), std::move(onFailure));
}

// The time is converted to double just as the inserts do, so equality holds: whole milliseconds
// are exact in a double up to 2^53, far beyond present epoch times.
void VYNTripRepository::markAsProcessed(std::int64_t timestamp) {
    write("mark points processed by timestamp", [timestamp](VynDb& db) {
        return db.tripPointQueries()->markProcessedUsingTimestamp(static_cast<double>(timestamp));
    });
}

void VYNTripRepository::markAsProcessed(std::vector<TripPoint> points) {
    write("mark points processed", [points = std::move(points)](VynDb& db) {
        // The first mark that fails ends the loop and becomes the transaction's result, which
        // write then logs. An empty list marks nothing and succeeds.
        return db.transaction([&]() -> SqlResult<void> {
            for (const auto& point : points) {
                if (auto marked = db.tripPointQueries()->markProcessed(point.trip_id, point.id); !marked) {
                    return marked;
                }
            }
            return {};
        });
    });
}

void VYNTripRepository::deleteProcessedTripPoints(std::function<void()> onDone) {
    write(
        "delete processed points", [](VynDb& db) { return db.tripPointQueries()->deleteProcessedPoints(); },
        std::move(onDone));
}

// Defined in this source file because its instantiations, for Trip and TripPoint, are made here.
template <class Row>
void VYNTripRepository::read(std::string name, Query<Row> query,
                             std::function<void(std::vector<Row>)> onFetched, FailureCallback onFailure) {
    // The query holds the store's driver, so a task outlives a repository that goes first.
    scope_.launch(name, [name, db = db_, unwritten = unwritten_, query = std::move(query),
                         onFetched = std::move(onFetched), onFailure = std::move(onFailure)] {
        // Kept events go in first so that the select can see them. If they still fail, the select
        // runs anyway and returns what is stored.
        writeUnwritten(*db, *unwritten);
        auto rows = query.executeAsList();
        if (!rows) {
            logFailure(name, rows.error());
            if (onFailure) {
                onFailure();
            }
            return;
        }
        if (onFetched) {
            onFetched(std::move(rows).value());
        }
    });
}

// Tries the statement only when no older event is waiting; otherwise, or when it fails, the
// statement goes to the back of the queue.
void VYNTripRepository::writeEvent(std::string name, Statement statement) {
    scope_.launch(name, [name, db = db_, unwritten = unwritten_, statement = std::move(statement)] {
        // Behind an earlier unwritten one, an event waits its turn.
        writeUnwritten(*db, *unwritten);
        if (unwritten->empty()) {
            auto written = statement(*db);
            if (written) {
                return;
            }
            logFailure(name, written.error());
        }
        // Room is made before the push, so the queue never exceeds its limit: with 64 kept, the
        // 65th event drops the first and 64 remain.
        if (unwritten->size() == kUnwrittenEventsKept) {
            Log::e("Trip store: too many unwritten events; dropped the oldest (" + unwritten->front().name +
                   ")");
            unwritten->pop_front();
        }
        Log::e("Trip store: " + name + " is kept to be written later");
        // The task's captures are const, so the statement is copied into the queue, with the
        // values captured at the call.
        unwritten->push_back({name, statement});
    });
}

// Writes from the front and stops at the first failure, which stays in place. With A, B and C
// queued and B failing, A is removed while B and C wait in order for the next task. Retry failures
// are not logged.
void VYNTripRepository::writeUnwritten(VynDb& db, UnwrittenEvents& unwritten) {
    while (!unwritten.empty()) {
        if (auto written = unwritten.front().statement(db); !written) {
            return;
        }
        unwritten.pop_front();
    }
}

// A failed statement is logged and not queued, and onDone gets no word of the outcome.
void VYNTripRepository::write(std::string name, Statement statement, std::function<void()> onDone) {
    scope_.launch(name, [name, db = db_, unwritten = unwritten_, statement = std::move(statement),
                         onDone = std::move(onDone)] {
        writeUnwritten(*db, *unwritten);
        // The store reports failures as values; anything thrown is caught here so that onDone still runs.
        try {
            if (auto written = statement(*db); !written) {
                logFailure(name, written.error());
            }
        } catch (const std::exception& failure) {
            Log::e("Trip store: " + name + " failed: " + failure.what());
        }
        if (onDone) {
            onDone();
        }
    });
}

}  // namespace vyn
