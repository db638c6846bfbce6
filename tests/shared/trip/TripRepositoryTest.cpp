/*
 * Drives the trip repository over a store file of its own and checks what it hands to callbacks,
 * what the SQL tables hold and what gets logged. Reads and writes are launched as tasks, so a test
 * queues its calls in order, drains the main queue with runLaunchedTasks and then looks at the
 * results. A read queued after writes sees those writes, which lets the tests list several calls
 * in a row without draining in between.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <limits>

#include "shared/database/StoreFile.hpp"
#include "shared/trip/TripTestSupport.hpp"
#include "trip/repository/VYNTripRepository.hpp"

namespace vyn {
namespace {

using test::runLaunchedTasks;
using ::testing::ElementsAre;
using ::testing::Field;

class TripRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override { test::capturedLog().clear(); }

    // The points of one trip as the store holds them, once every launched task has run.
    std::vector<TripPoint> pointsOf(const std::string& tripId) {
        std::vector<TripPoint> points;
        int calls = 0;
        // The callback writes to locals by reference, so the queue has to be drained before this
        // method returns.
        repository.getAllTripPoints(tripId, [&](std::vector<TripPoint> fetched) {
            ++calls;
            points = std::move(fetched);
        });
        runLaunchedTasks();
        EXPECT_EQ(calls, 1);
        return points;
    }

    std::vector<TripPoint> unprocessed(std::int32_t count) {
        std::vector<TripPoint> points;
        int calls = 0;
        repository.getUnprocessedTripPoints(count, [&](std::vector<TripPoint> fetched) {
            ++calls;
            points = std::move(fetched);
        });
        runLaunchedTasks();
        EXPECT_EQ(calls, 1);
        return points;
    }

    // Must stay above the repository: members are built in declaration order, and the repository's
    // initializer calls file.db().
    test::StoreFile file;
    VYNTripRepository repository{file.db()};
};

TEST_F(TripRepositoryTest, StartTripHandsOutTheIdAtOnceAndWritesTheRowWithTheCallsInstantLater) {
    test::ScopedVirtualClock clock(test::epochMilliseconds(1709626150250));  // 2024-03-05T08:09:10.250Z
    const std::string id = repository.startTrip();
    EXPECT_EQ(id.size(), 36U);
    clock->advanceBy(std::chrono::minutes(5));           // the row keeps the instant of the call
    EXPECT_FALSE(std::filesystem::exists(file.path()));  // not a statement has run yet

    // The insert runs during the drain below, when the clock reads 08:14:10.250Z, so a row saying
    // 08:09:10.250Z took its time from the call.
    std::vector<Trip> trips;
    repository.getAllTrips([&](std::vector<Trip> fetched) { trips = std::move(fetched); });
    runLaunchedTasks();
    EXPECT_THAT(trips, ElementsAre(Trip{id, "2024-03-05T08:09:10.250Z"}));
}

TEST_F(TripRepositoryTest, PointsAreStoredInCallOrderAndEventsCarryZeroCoordinates) {
    test::ScopedVirtualClock clock(test::epochMilliseconds(1700000000777));
    // The passed time ends in 123 and the clock in 777, so the two sources can't be confused.
    repository.addTripPoint("t", 52.5, 13.25, 1700000000123);
    repository.addTripEvents("t", EventType::END_TRIP);  // the instant of the call
    clock->advanceBy(std::chrono::seconds(1));
    repository.addTripEvents("t", 1700000009999, EventType::GPS_OFF);
    // Zero coordinates are valid for a location too: this row still comes back as LOCATION.
    repository.addTripPoint("t", 0, 0, 1700000010000);

    const auto points = pointsOf("t");
    ASSERT_EQ(points.size(), 4U);
    // The store assigns the ids, so the expected value borrows the id from the row; the
    // comparisons below check that ids rise in call order.
    EXPECT_EQ(points[0], (TripPoint{points[0].id, "t", 52.5, 13.25, 1700000000123.0, 0, "LOCATION"}));
    EXPECT_EQ(points[1], (TripPoint{points[1].id, "t", 0, 0, 1700000000777.0, 0, "END_TRIP"}));
    EXPECT_EQ(points[2], (TripPoint{points[2].id, "t", 0, 0, 1700000009999.0, 0, "GPS_OFF"}));
    EXPECT_EQ(points[3].eventType, "LOCATION");
    EXPECT_LT(points[0].id, points[1].id);
    EXPECT_LT(points[1].id, points[2].id);
    EXPECT_LT(points[2].id, points[3].id);
    EXPECT_TRUE(pointsOf("no points").empty());
}

TEST_F(TripRepositoryTest, UnprocessedReadsHandOverAtMostCountOldestFirstAndNeverProcessedOnes) {
    // Inserted out of time order, so reading by insertion would give 300, 100, 200. Marking 50
    // takes the oldest point out of every read.
    repository.addTripPoint("a", 1, 1, 300);
    repository.addTripPoint("b", 2, 2, 100);
    repository.addTripPoint("a", 3, 3, 200);
    repository.addTripPoint("b", 4, 4, 50);
    repository.markAsProcessed(50);

    const struct {
        std::int32_t count;
        std::vector<double> timestamps;
    } cases[] = {{0, {}}, {2, {100, 200}}, {10, {100, 200, 300}}, {-1, {100, 200, 300}}};
    for (const auto& c : cases) {
        std::vector<double> read;
        for (const auto& point : unprocessed(c.count)) {
            read.push_back(*point.timestamp);
        }
        EXPECT_EQ(read, c.timestamps) << "count " << c.count;
    }
}

TEST_F(TripRepositoryTest, MarkingByTimestampReachesEveryTripWhileMarkingPointsTouchesOnlyThose) {
    repository.addTripPoint("a", 1, 1, 100);
    repository.addTripPoint("b", 2, 2, 100);
    repository.addTripPoint("a", 3, 3, 200);
    repository.addTripPoint("b", 4, 4, 200);
    repository.markAsProcessed(100);
    // Both points at 100 are gone, one from each trip; lat 3 and lat 4, both at 200, remain.
    EXPECT_THAT(unprocessed(-1), ElementsAre(Field(&TripPoint::lat, 3), Field(&TripPoint::lat, 4)));

    auto pending = unprocessed(-1);
    // Lat 4 shares timestamp 200 with lat 3, so marking by timestamp would have taken both.
    repository.markAsProcessed(std::vector<TripPoint>{pending[1]});
    EXPECT_THAT(unprocessed(-1), ElementsAre(Field(&TripPoint::lat, 3)));
}

TEST_F(TripRepositoryTest, DeletingProcessedPointsLeavesUnprocessedPointsAndTripsAndThenReports) {
    repository.startTrip();
    repository.addTripPoint("a", 1, 1, 100);
    repository.addTripPoint("a", 2, 2, 200);
    int done = 0;
    // Nothing is processed yet, so no row goes, but the callback still runs.
    repository.deleteProcessedTripPoints([&] { ++done; });
    runLaunchedTasks();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(file.text("SELECT count(*) FROM tripPoint"), "2");

    repository.markAsProcessed(100);
    repository.deleteProcessedTripPoints([&] { ++done; });
    runLaunchedTasks();
    EXPECT_EQ(done, 2);
    EXPECT_EQ(file.text("SELECT group_concat(timestamp) FROM tripPoint"), "200.0");
    EXPECT_EQ(file.text("SELECT count(*) FROM trip"), "1");
}

TEST_F(TripRepositoryTest, AFailingWriteIsLoggedAndTheRepositoryKeepsWorking) {
    // A NaN binds as NULL, which lat refuses.
    repository.addTripPoint("t", std::numeric_limits<double>::quiet_NaN(), 1, 100);
    repository.addTripPoint("t", 1, 1, 200);
    int done = 0;
    // Queued behind the failing insert; its callback shows that later tasks still run. The drain
    // happens inside pointsOf.
    repository.deleteProcessedTripPoints([&] { ++done; });

    const auto points = pointsOf("t");
    ASSERT_EQ(points.size(), 1U);
    EXPECT_EQ(points[0].timestamp, 200.0);
    EXPECT_EQ(done, 1);
    EXPECT_THAT(test::loggedLines("Trip store: insert location point failed"), ::testing::SizeIs(1));
}

TEST(TripRepositoryFailureTest, AFailingReadCallsItsFailureCallbackInPlaceOfTheRows) {
    test::capturedLog().clear();
    test::StoreFile file;
    // The store is opened lazily, so a first successful read is needed before the schema version
    // is raised.
    ASSERT_TRUE(file.db()->tripQueries()->selectAll().executeAsList().ok());
    file.run({"PRAGMA user_version = 3"});  // a newer schema: every statement fails
    VYNTripRepository repository(file.db());

    int rows = 0;
    int failures = 0;
    repository.getUnprocessedTripPoints(
        10, [&](std::vector<TripPoint>) { ++rows; }, [&] { ++failures; });
    // Passed without a failure callback, so its failure shows only in the log: one failure
    // counted, two lines written.
    repository.getAllTrips([&](std::vector<Trip>) { ++rows; });
    runLaunchedTasks();
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(failures, 1);
    EXPECT_THAT(test::loggedLines("Trip store: select"), ::testing::SizeIs(2));
}

}  // namespace
}  // namespace vyn
