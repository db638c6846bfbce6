/*
 * Checks what a trip manager stores, logs, answers and remembers as the current trip when events
 * reach it. A Recorder pairs a manager with a store file of its own, and the rows are read back
 * from that file with SQL, past the manager. The session state and the completions change within
 * the call, while the rows are written by launched tasks, so those tasks must be run before rows
 * are compared. The stored session id and the captured log are shared between managers, so tests
 * that check them overwrite or clear them first.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "VYNStorage.hpp"
#include "network/environment/VYNEnvironment.hpp"
#include "platform/sql/SmallDiskVfs.hpp"
#include "shared/database/StoreFile.hpp"
#include "shared/trip/TripTestSupport.hpp"
#include "support/LoopbackServer.hpp"
#include "trip/VYNTripManager.hpp"

namespace vyn {
namespace {

using test::runLaunchedTasks;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One manager over a store of its own.
struct Recorder {
    // Has to stand before manager, whose initializer calls file.db(). Members are destroyed in
    // reverse, so the file also outlives the manager that uses it.
    test::StoreFile file;
    VYNTripManager manager{std::make_shared<VYNTripRepository>(file.db())};

    // "<trip id> <kind>" of every stored point, in id order.
    std::vector<std::string> points() const {
        std::vector<std::string> found;
        // A manager that has written nothing may not have created its file yet; that counts as no
        // points instead of a failed query.
        if (!std::filesystem::exists(file.path())) {
            return found;
        }
        for (const auto& row : file.rows("SELECT trip_id, eventType FROM tripPoint ORDER BY id")) {
            // The columns come as optional values and are dereferenced unchecked, so this relies
            // on each point having both a trip id and a kind.
            found.push_back(*row[0] + " " + *row[1]);
        }
        return found;
    }
};

using Event = std::function<void(VYNTripManager&, const VYNTripManager::ErrorCompletion&)>;

// Has the signature of Event, so the table below can use it directly as the event of a row.
void start(VYNTripManager& manager, const VYNTripManager::ErrorCompletion& done) {
    manager.startTrip(VYNEnvironment::TESTING, false, done);
}

TEST(TripManagerTest, EachEventActsAsTheStateTableSays) {
    // Put into the storage before each event, so that leaving the session id alone can be told
    // apart from clearing it or writing a new one.
    const std::string sentinel = "stored before the event";
    // A marker for the table, since the id of a new trip isn't known until the event has run. The
    // comparison swaps it for the real id.
    const std::string newId = "<the new id>";
    // Each row is one event in one state. kindsWritten lists only the points the event itself
    // adds, storedCopy is the session id expected in the storage afterwards, and line is a part of
    // the single log line expected, or empty if nothing may be logged.
    const struct {
        const char* name;
        bool inTrip;
        Event event;
        std::vector<std::string> kindsWritten;
        bool inTripAfter;
        std::string storedCopy;
        int completions;
        std::string line;
    } cases[] = {
        {"start when idle", false, start, {"START_TRIP"}, true, newId, 1, "Started the trip with: "},
        {"start in a trip",
         true,
         start,
         {},
         true,
         sentinel,
         0,
         " is already going on. Cannot start new trip."},
        {"stop in a trip",
         true,
         [](VYNTripManager& m, const auto& done) { m.stopCurrentTrip(VYNEnvironment::TESTING, false, done); },
         {"END_TRIP"},
         false,
         "",
         1,
         ""},
        {"stop when idle",
         false,
         [](VYNTripManager& m, const auto& done) { m.stopCurrentTrip(VYNEnvironment::TESTING, false, done); },
         {},
         false,
         sentinel,
         0,
         "No trip is going on. Nothing to stop."},
        {"invalidate in a trip",
         true,
         [](VYNTripManager& m, const auto& done) {
             // Invalidating answers and writes its point but leaves the trip in session under the
             // same id; only a stop ends it.
             m.invalidateCurrentTrip(TripRemovalReason::BUS, VYNEnvironment::TESTING, false, done);
         },
         {"FALSE_TRIP"},
         true,
         sentinel,
         1,
         ""},
        {"invalidate when idle",
         false,
         [](VYNTripManager& m, const auto& done) {
             m.invalidateCurrentTrip(TripRemovalReason::BUS, VYNEnvironment::TESTING, false, done);
         },
         {},
         false,
         sentinel,
         0,
         "No trip is going on. Nothing to invalidate"},
        {"location in a trip",
         true,
         [](VYNTripManager& m, const auto&) { m.onNewLocation(0, 0); },
         {"LOCATION"},
         true,
         sentinel,
         0,
         ""},
        {"GPS on in a trip",
         true,
         [](VYNTripManager& m, const auto&) { m.onGPSStatusChange(true); },
         {"GPS_ON"},
         true,
         sentinel,
         0,
         ""},
        {"GPS off in a trip",
         true,
         [](VYNTripManager& m, const auto&) { m.onGPSStatusChange(false); },
         {"GPS_OFF"},
         true,
         sentinel,
         0,
         ""},
        {"location when idle",
         false,
         [](VYNTripManager& m, const auto&) { m.onNewLocation(1, 2); },
         {},
         false,
         sentinel,
         0,
         ""},
        {"GPS change when idle",
         false,
         [](VYNTripManager& m, const auto&) { m.onGPSStatusChange(true); },
         {},
         false,
         sentinel,
         0,
         ""},
    };
    VYNStorage storage;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder recorder;
        auto& manager = recorder.manager;
        if (c.inTrip) {
            // The set-up passes no completion, so it can't add to the count below, and its tasks
            // are run so that START_TRIP is already among the points counted as before.
            start(manager, {});
            runLaunchedTasks();
        }
        const auto idBefore = manager.getOngoingTripId();
        const auto pointsBefore = recorder.points();
        // The order matters: the set-up start writes its own id to the storage and a line to the
        // log, so the sentinel and the clearing have to come after it.
        storage.setTripSessionId(sentinel);
        test::capturedLog().clear();

        int completions = 0;
        c.event(manager, [&](std::optional<VYNError> error) {
            ++completions;
            EXPECT_FALSE(error);
        });
        EXPECT_EQ(completions, c.completions);  // before the call returned
        runLaunchedTasks();
        // Counted a second time after the tasks have run, to catch a completion that comes late or
        // twice.
        EXPECT_EQ(completions, c.completions);

        // Takes the id from before the event, or else the one a start has just created. The
        // question mark is left for events that arrive while idle and start nothing; those rows
        // expect no new points, so it is never compared.
        const std::string tripId = idBefore.value_or(manager.getOngoingTripId().value_or("?"));
        std::vector<std::string> expected = pointsBefore;
        // For a stop in a trip this gives START_TRIP from before, followed by END_TRIP under the
        // same id.
        for (const auto& kind : c.kindsWritten) {
            expected.push_back(tripId + " " + kind);
        }
        EXPECT_EQ(recorder.points(), expected);
        EXPECT_EQ(manager.isTripInSession(), c.inTripAfter);
        EXPECT_EQ(manager.getOngoingTripId(), manager.tripSessionId());
        // An event that leaves the trip running must also leave its id alone; a second start in
        // particular may not replace it.
        if (c.inTripAfter && idBefore) {
            EXPECT_EQ(manager.getOngoingTripId(), idBefore);
        }
        EXPECT_EQ(storage.tripSessionId(), c.storedCopy == newId ? tripId : c.storedCopy);
        const auto lines = test::capturedLog().lines();
        if (c.line.empty()) {
            EXPECT_THAT(lines, IsEmpty());
        } else {
            // Fatal, because the first line is read right after.
            ASSERT_EQ(lines.size(), 1U);
            EXPECT_THAT(lines[0].message, ::testing::HasSubstr(c.line));
            EXPECT_THAT(lines[0].message, ::testing::Not(::testing::HasSubstr("\n")));
        }
    }
}

TEST(TripManagerTest, AStartWritesTheTripRowBeforeItsStartPointBothAtTheCallsInstant) {
    test::ScopedVirtualClock clock(test::epochMilliseconds(1709626140000));  // 2024-03-05T08:09:00Z
    Recorder recorder;
    start(recorder.manager, {});
    const std::string id = *recorder.manager.getOngoingTripId();
    test::capturedLog().clear();
    recorder.manager.onNewLocation(52.52, 13.405);
    // The clock moves on three seconds before the tasks run. The rows must still carry the time of
    // the calls, so a manager that read the clock while writing would store 1709626143000 and
    // fail.
    clock->advanceBy(std::chrono::seconds(3));
    runLaunchedTasks();

    // The trip row keeps the instant as text, while the points keep the same instant as a number
    // of milliseconds.
    EXPECT_THAT(recorder.file.rows("SELECT id, started_at FROM trip"),
                ElementsAre(ElementsAre(id, "2024-03-05T08:09:00Z")));
    // A start has no position of its own and is stored at 0.0, 0.0. Both points are still
    // unprocessed.
    EXPECT_THAT(
        recorder.file.rows("SELECT eventType, lat, lon, timestamp, processed FROM tripPoint ORDER BY id"),
        ElementsAre(ElementsAre("START_TRIP", "0.0", "0.0", "1709626140000.0", "0"),
                    ElementsAre("LOCATION", "52.52", "13.405", "1709626140000.0", "0")));
}

TEST(TripManagerTest, AnInvalidatedTripGoesOnRecordingUntilItIsStopped) {
    Recorder recorder;
    auto& manager = recorder.manager;
    // The tasks aren't run between these calls, so the rows below also show that queued writes
    // keep the order of the calls.
    start(manager, {});
    const std::string id = *manager.getOngoingTripId();
    manager.invalidateCurrentTrip(TripRemovalReason::APP_DETECTED_FALSE_TRIP, VYNEnvironment::TESTING, false,
                                  {});
    manager.onNewLocation(1, 2);
    manager.stopCurrentTrip(VYNEnvironment::TESTING, false, {});
    manager.onNewLocation(3, 4);  // after the stop: nothing
    runLaunchedTasks();

    EXPECT_THAT(recorder.points(),
                ElementsAre(id + " START_TRIP", id + " FALSE_TRIP", id + " LOCATION", id + " END_TRIP"));
    EXPECT_FALSE(manager.isTripInSession());
}

TEST(TripManagerTest, AStopOnAFullDiskEndsTheTripAndItsEndIsWrittenOnceThereIsSpace) {
    Recorder recorder;
    const auto folder = recorder.file.path().parent_path();
    // Created by hand because the filler file is written here and the size limit applies to this
    // folder.
    std::filesystem::create_directories(folder);
    constexpr std::uint64_t kDisk = 3 * 1024 * 1024;
    // Set up before the first start, so the store is opened with the limit of 3 * 1024 * 1024 =
    // 3145728 bytes already in force.
    test::SmallDiskVfs disk(folder, kDisk);
    auto& manager = recorder.manager;
    start(manager, {});
    const std::string id = *manager.getOngoingTripId();
    manager.onNewLocation(1, 2);
    // The first two rows have to be on disk before the filler takes the rest of the space, or they
    // wouldn't fit either.
    runLaunchedTasks();

    { std::ofstream(folder / "filler", std::ios::binary) << std::string(kDisk - disk.used(), 'f'); }
    // The filler took kDisk - disk.used() bytes and its stream is already closed, so the write of
    // the stop finds the disk full.
    bool stopped = false;
    manager.stopCurrentTrip(VYNEnvironment::TESTING, false, [&](const auto& error) { stopped = !error; });
    runLaunchedTasks();
    // The caller gets no error and the session ends, although the END_TRIP row is not in the store
    // yet.
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(manager.isTripInSession());
    EXPECT_THAT(recorder.points(), ElementsAre(id + " START_TRIP", id + " LOCATION"));

    // The next use of the store, here the uploader's read, writes the end first.
    std::filesystem::remove(folder / "filler");
    // A new start is what touches the store here. The pending end goes in ahead of it, at index 2
    // after START_TRIP and LOCATION, and the start of the new trip makes the fourth row.
    start(manager, {});
    runLaunchedTasks();
    const auto points = recorder.points();
    ASSERT_EQ(points.size(), 4U);
    EXPECT_EQ(points[2], id + " END_TRIP");
}

TEST(TripManagerTest, ANewManagerStartsIdleWhateverTheStoreHolds) {
    // An id left in the storage must not be taken up as the current trip by a manager created
    // later.
    VYNStorage().setTripSessionId("a trip of an earlier process");
    Recorder recorder;
    EXPECT_FALSE(recorder.manager.isTripInSession());
    EXPECT_EQ(recorder.manager.getOngoingTripId(), std::nullopt);
}

TEST(TripManagerTest, EnvironmentAndMockModeChangeNothingAndNothingIsSent) {
    // No routes are set; the server is there only to count requests that shouldn't happen.
    test::LoopbackServer server;
    // Both base URLs lead to it, so a request made for either environment would be counted.
    setBaseUrl(VYNEnvironment::PRODUCTION, server.baseUrl());
    setBaseUrl(VYNEnvironment::TESTING, server.baseUrl());
    for (auto environment : kAllEnvironments) {
        for (bool isMock : {false, true}) {
            // A new store for each combination keeps the rows of one from showing up in the next.
            Recorder recorder;
            auto& manager = recorder.manager;
            int completions = 0;
            manager.startTrip(environment, isMock, [&](auto) { ++completions; });
            const std::string id = *manager.getOngoingTripId();
            manager.invalidateCurrentTrip(TripRemovalReason::TRAIN, environment, isMock, {});
            manager.stopCurrentTrip(environment, isMock, [&](auto) { ++completions; });
            runLaunchedTasks();
            // Start and stop answer once each; the invalidation was given no completion.
            EXPECT_EQ(completions, 2);
            EXPECT_THAT(recorder.points(),
                        ElementsAre(id + " START_TRIP", id + " FALSE_TRIP", id + " END_TRIP"));
        }
    }
    EXPECT_EQ(server.requestCount(), 0U);
}

TEST(TripManagerTest, ALocationThatIsNotFiniteIsRefusedWithOneLineAndBlocksNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    Recorder recorder;
    auto& manager = recorder.manager;
    start(manager, {});
    const std::string id = *manager.getOngoingTripId();
    test::capturedLog().clear();
    // Both kinds of bad value appear as latitude and as longitude, so checking just one coordinate
    // isn't enough to pass.
    for (auto [lat, lon] : {std::pair{nan, 1.0}, {1.0, nan}, {infinity, 1.0}, {1.0, -infinity}}) {
        manager.onNewLocation(lat, lon);
    }
    manager.onNewLocation(0, 0);  // the equator at Greenwich is a place like any other
    runLaunchedTasks();

    EXPECT_THAT(recorder.points(), ElementsAre(id + " START_TRIP", id + " LOCATION"));
    // One line for each of the four refused pairs and none for 0, 0. The line logged by the start
    // is left out because the log was cleared after it.
    EXPECT_EQ(test::capturedLog().lines().size(), 4U);
}

}  // namespace
}  // namespace vyn
