#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/DatabaseDriver.hpp"
#include "database/Trip.hpp"
#include "database/TripPoint.hpp"
#include "database/VynDb.hpp"
#include "trip/repository/TaskScope.hpp"
#include "trip/uploader/EventType.hpp"

namespace vyn {

// The trip pipeline's way into the trip store. Every operation returns at once and launches one task on the
// repository's scope, so no caller waits for the database: writes run later, reads hand their rows to a
// callback later, all on the main thread and in call order. Arguments, times included, are taken at the call.
//
// A statement that fails inside its task is logged there and goes no further: a writer hears nothing, a
// reader's callback is not called (its failure callback is, when given). The repository keeps working. A trip
// row or event point (start, end, ...) that could not be written (a full disk) is kept and written, in call
// order, before each later task, up to the latest kUnwrittenEventsKept of them: a trip whose end is lost
// would stay open for good.
class VYNTripRepository {
public:
    static constexpr std::size_t kUnwrittenEventsKept = 64;

    using TripsCallback = std::function<void(std::vector<Trip>)>;
    using TripPointsCallback = std::function<void(std::vector<TripPoint>)>;
    // Called, in place of the rows, when a read's statement failed.
    using FailureCallback = std::function<void()>;

    // By default a store object over a new driver (its own connection to "vyn.db") and a scope on the main
    // thread's dispatcher.
    explicit VYNTripRepository(std::shared_ptr<VynDb> db = std::make_shared<VynDb>(databaseDriver()),
                               TaskScope scope = TaskScope());

    // A new random trip id, handed out before its row (started now, as ISO-8601 UTC text) is written.
    std::string startTrip();
    void addTripPoint(std::string tripId, double lat, double lon, std::int64_t timestamp);
    // An event point: lat and lon 0, the event's name as its kind; by default at the current instant.
    void addTripEvents(std::string tripId, std::int64_t timestamp, EventType eventType);
    void addTripEvents(std::string tripId, EventType eventType);

    void getAllTrips(TripsCallback onTripsFetched);
    void getAllTripPoints(std::string tripId, TripPointsCallback onTripPointsFetched);
    // At most `count` unprocessed points, oldest first; a negative count reads them all.
    void getUnprocessedTripPoints(std::int32_t count, TripPointsCallback onTripPointsFetched,
                                  FailureCallback onFailure = {});

    // Marks every point, of any trip, whose timestamp equals `timestamp`.
    void markAsProcessed(std::int64_t timestamp);
    // Marks exactly these points (by trip id and row id), in one transaction.
    void markAsProcessed(std::vector<TripPoint> points);
    // Deletes every processed point; `onDone` runs after the statement, whether or not it succeeded.
    void deleteProcessedTripPoints(std::function<void()> onDone = {});

    const std::shared_ptr<VynDb>& db() const { return db_; }

private:
    template <class Row>
    void read(std::string name, Query<Row> query, std::function<void(std::vector<Row>)> onFetched,
              FailureCallback onFailure);
    using Statement = std::function<SqlResult<void>(VynDb&)>;
    struct UnwrittenEvent {
        std::string name;
        Statement statement;
    };
    using UnwrittenEvents = std::deque<UnwrittenEvent>;

    void write(std::string name, Statement statement, std::function<void()> onDone = {});
    // A write kept for later when it fails.
    void writeEvent(std::string name, Statement statement);
    static void writeUnwritten(VynDb& db, UnwrittenEvents& unwritten);

    std::shared_ptr<VynDb> db_;
    // Shared with the tasks, which may outlive the repository.
    std::shared_ptr<UnwrittenEvents> unwritten_ = std::make_shared<UnwrittenEvents>();
    TaskScope scope_;
};

}  // namespace vyn
