/*
 * Plays drive traces into the simulated phone and checks what the location and motion managers
 * hand to their clients, and when. A test sets the permissions, subscribes through a manager,
 * starts a TraceReplay and then turns the main run loop, which is what makes rows and callbacks
 * happen. Time comes from a virtual clock, so a drive of fifteen minutes needs no waiting and
 * arrival times can be compared exactly. The clock and the device are shared by the process, so
 * the fixture sets them up before each test and puts them back afterwards.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "corelocation/CLCircularRegion.hpp"
#include "corelocation/CLLocationManager.hpp"
#include "coremotion/CMMotionActivityManager.hpp"
#include "dispatch/RunLoop.hpp"
#include "sim/SimulatedDevice.hpp"
#include "sim/TraceReplay.hpp"

namespace vyn {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Keeps what the delegate receives, in order of arrival. An exit is stored with the clock's time
// at the callback, which lets a test say how far into the drive it came.
class Recorder : public CLLocationManagerDelegate {
public:
    void locationManager(CLLocationManager&, const std::vector<CLLocation>& locations) override {
        // One callback may carry several locations; appending the whole range keeps all of them.
        fixes.insert(fixes.end(), locations.begin(), locations.end());
    }
    void locationManagerDidExitRegion(CLLocationManager&, const std::shared_ptr<CLRegion>& region) override {
        exits.push_back({region->identifier(), Clock::currentTime()});
    }

    std::vector<CLLocation> fixes;
    std::vector<std::pair<std::string, Clock::time_point>> exits;
};

// Reports a failed load and returns an empty trace in its place. It uses EXPECT because the ASSERT
// macros return without a value and so can't be used in a function that returns one.
DriveTrace cityDrive() {
    auto result = DriveTrace::load(std::string(VYN_TRACES_DIR) + "/city-drive.csv");
    EXPECT_TRUE(std::holds_alternative<DriveTrace>(result));
    return std::holds_alternative<DriveTrace>(result) ? std::get<DriveTrace>(std::move(result))
                                                      : DriveTrace({});
}

class TraceReplayTest : public testing::Test {
protected:
    void SetUp() override {
        clock_ = VirtualClock::install(kStart);
        device().reset();
    }
    // Callbacks still queued are run first, while the virtual clock is in place and before the
    // device is reset. The clock is taken out last.
    void TearDown() override {
        ASSERT_TRUE(RunLoop::main().runUntilIdle());
        device().reset();
        Clock::install(nullptr);
    }

    static SimulatedDevice& device() { return SimulatedDevice::shared(); }

    // A fixed start makes each run the same, and tests express times as offsets from it.
    static constexpr Clock::time_point kStart = Clock::time_point(1'700'000'000s);
    std::shared_ptr<VirtualClock> clock_;
};

TEST_F(TraceReplayTest, CityDriveLeavesTheHomeRegionAndDeliversFixesThroughTheDistanceFilter) {
    // Setting both statuses directly leaves the permission prompts out of this test.
    device().location().setAuthorizationStatus(CLAuthorizationStatus::authorizedAlways);
    device().motion().setAuthorizationStatus(CMAuthorizationStatus::authorized);
    const auto trace = cityDrive();
    ASSERT_FALSE(trace.rows().empty());
    // The region is centred on the first row, so the drive starts inside it and can produce an
    // exit.
    const CLLocationCoordinate2D home{trace.rows()[0].lat, trace.rows()[0].lng};

    auto recorder = std::make_shared<Recorder>();
    auto manager = CLLocationManager::create();
    manager->setDelegate(recorder);
    manager->setDistanceFilter(50);
    manager->startMonitoring(CLCircularRegion::make(home, 10, "home"));
    manager->startUpdatingLocation();
    std::vector<std::string> activities;
    auto motion = CMMotionActivityManager::create();
    motion->startActivityUpdates(DispatchQueue::main(), [&](const std::optional<CMMotionActivity>& activity) {
        if (activity) {
            // Automotive is asked first, so a sample with several flags counts as a drive. A
            // stationary sample ends up as "other".
            activities.push_back(activity->automotive() ? "automotive"
                                 : activity->walking()  ? "walking"
                                                        : "other");
        }
    });

    bool finished = false;
    auto replay = TraceReplay::start(trace, [&] { finished = true; });
    // The replay's callback ends this wait. The next line then delivers whatever the last rows
    // left in the queue, before anything is counted.
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return finished; }));
    ASSERT_TRUE(RunLoop::main().runUntilIdle());

    EXPECT_EQ(replay->stepsRun(), trace.rows().size());
    // The clock ends at the time of the last row, so running the remaining callbacks must not move
    // it any further.
    EXPECT_EQ(clock_->now() - kStart, 899s) << "each row at its own time";
    // A second exit would be as wrong as none: the drive leaves home once. The checks below read
    // the first element, so the test has to stop here if there is none.
    ASSERT_EQ(recorder->exits.size(), 1u);
    EXPECT_EQ(recorder->exits[0].first, "home");
    EXPECT_GE(recorder->exits[0].second - kStart, 45s) << "not before the car moves";
    EXPECT_LE(recorder->exits[0].second - kStart, 60s);
    // Three samples for the whole drive: rows that repeat the current activity don't produce a new
    // one.
    EXPECT_THAT(activities, ElementsAre("other", "automotive", "walking"));

    ASSERT_GT(recorder->fixes.size(), 20u);
    // The lower bound shows that fixes keep coming, and this one that the filter holds many back.
    EXPECT_LT(recorder->fixes.size(), trace.rows().size() / 2);
    for (std::size_t i = 1; i < recorder->fixes.size(); ++i) {
        EXPECT_GE(recorder->fixes[i].distance(recorder->fixes[i - 1]), 50) << "fix " << i;
    }
    const auto& last = trace.rows().back();
    // The manager's own location follows the trace to its last row, whether or not the distance
    // filter let that fix through to the delegate.
    ASSERT_TRUE(manager->location().has_value());
    EXPECT_NEAR(manager->location()->distance(CLLocation(last.lat, last.lng)), 0, 0.01);
    EXPECT_EQ(manager->location()->timestamp().instant(), kStart + 899s);
}

TEST_F(TraceReplayTest, ALateFixIsDeliveredRightAfterTheOneBeforeItWithTheTimeItWasTaken) {
    // Each fix with the latitude that tells it apart and the clock's time when it arrived.
    struct Arrivals : Recorder {
        explicit Arrivals(Clock::time_point start) : start(start) {}
        void locationManager(CLLocationManager& manager, const std::vector<CLLocation>& locations) override {
            // The base class still fills the list of fixes, which the checks on timestamps use
            // below.
            Recorder::locationManager(manager, locations);
            for (const auto& location : locations) {
                // The offset from the start is when the fix was delivered. When it was taken is in
                // the location's own timestamp, and the two differ for a late fix.
                arrived.emplace_back(location.coordinate().latitude, Clock::currentTime() - start);
            }
        }
        Clock::time_point start;
        std::vector<std::pair<double, Clock::duration>> arrived;
    };
    device().location().setAuthorizationStatus(CLAuthorizationStatus::authorizedAlways);
    auto recorder = std::make_shared<Arrivals>(kStart);
    auto manager = CLLocationManager::create();
    manager->setDelegate(recorder);
    manager->startUpdatingLocation();
    // Each row holds time, latitude, longitude, speed, course, accuracy and activity. The third
    // was taken at 5 s but stands after the one at 10 s.
    const DriveTrace trace({{0, 12.90, 77.60, 10, 0, 5, ActivityKind::automotive},
                            {10, 12.91, 77.60, 10, 0, 5, ActivityKind::automotive},
                            {5, 12.905, 77.60, 10, 0, 5, ActivityKind::automotive},
                            {20, 12.92, 77.60, 10, 0, 5, ActivityKind::automotive}});

    auto replay = TraceReplay::start(trace);
    // Runs past the last row at 20 s, so a fix that came too late or twice would show up in the
    // list.
    ASSERT_TRUE(RunLoop::main().runFor(30s));

    using Arrival = std::pair<double, Clock::duration>;
    // The clock can't go back to 5 s, so the late fix arrives at 10 s, directly after the row
    // before it, and the next still waits for 20 s.
    EXPECT_THAT(recorder->arrived, ElementsAre(Arrival{12.90, 0s}, Arrival{12.91, 10s}, Arrival{12.905, 10s},
                                               Arrival{12.92, 20s}));
    ASSERT_EQ(recorder->fixes.size(), 4u);
    EXPECT_EQ(recorder->fixes[2].timestamp().instant(), kStart + 5s);
    EXPECT_EQ(recorder->fixes[3].timestamp().instant(), kStart + 20s);
}

TEST_F(TraceReplayTest, ReleasingTheReplayStopsIt) {
    device().location().setAuthorizationStatus(CLAuthorizationStatus::authorizedAlways);
    auto replay = TraceReplay::start(cityDrive());
    ASSERT_TRUE(RunLoop::main().runFor(10s));
    // The rows are one second apart and the first is due at once, so 0 s to 10 s inclusive makes
    // 11 steps.
    EXPECT_EQ(replay->stepsRun(), 11u);
    // Drops the test's only hold on the replay, with most of the drive still to come.
    replay.reset();
    const auto before = device().location().lastLocation()->timestamp();
    // Rows would have been due in this minute; an unchanged timestamp shows that none of them
    // reached the device.
    ASSERT_TRUE(RunLoop::main().runFor(60s));
    EXPECT_EQ(device().location().lastLocation()->timestamp(), before);
}

TEST_F(TraceReplayTest, PoliciesAnswerPromptsOnALaterTurn) {
    struct Case {
        const char* name;
        LocationPermissionPolicy policy;
        CLAuthorizationStatus afterWhenInUse;
        CLAuthorizationStatus afterAlways;
    };
    const std::vector<Case> cases = {
        {"grant", LocationPermissionPolicy::grant(), CLAuthorizationStatus::authorizedWhenInUse,
         CLAuthorizationStatus::authorizedAlways},
        {"when in use only", LocationPermissionPolicy::grantWhenInUseOnly(),
         CLAuthorizationStatus::authorizedWhenInUse, CLAuthorizationStatus::authorizedWhenInUse},
        {"deny", LocationPermissionPolicy::deny(), CLAuthorizationStatus::denied,
         CLAuthorizationStatus::denied},
        {"ignore", LocationPermissionPolicy::ignore(), CLAuthorizationStatus::notDetermined,
         CLAuthorizationStatus::notDetermined},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Puts the status back to undetermined, so an answer given in one case doesn't decide the
        // next.
        device().reset();
        device().setLocationPolicy(testCase.policy);
        auto manager = CLLocationManager::create();
        manager->requestWhenInUseAuthorization();
        // The request must return before the answer exists, as it does on a phone; only turning
        // the run loop brings it.
        EXPECT_EQ(CLLocationManager::authorizationStatus(), CLAuthorizationStatus::notDetermined);
        ASSERT_TRUE(RunLoop::main().runUntilIdle());
        EXPECT_EQ(CLLocationManager::authorizationStatus(), testCase.afterWhenInUse);
        // Asks for more on top of the first answer. Only the full grant changes anything here: a
        // denial stands, and an ignored prompt leaves the status undetermined without keeping the
        // run loop busy.
        manager->requestAlwaysAuthorization();
        ASSERT_TRUE(RunLoop::main().runUntilIdle());
        EXPECT_EQ(CLLocationManager::authorizationStatus(), testCase.afterAlways);
    }

    for (bool grant : {true, false}) {
        device().reset();
        device().setMotionPolicy(grant ? PermissionPolicy::grant() : PermissionPolicy::deny());
        auto motion = CMMotionActivityManager::create();
        int updates = 0;
        // Nothing asks for permission separately: starting the updates is what brings up the
        // prompt. When granted, the current activity arrives as one update, and when denied the
        // handler isn't called.
        motion->startActivityUpdates(DispatchQueue::main(),
                                     [&](const std::optional<CMMotionActivity>&) { ++updates; });
        ASSERT_TRUE(RunLoop::main().runUntilIdle());
        EXPECT_EQ(CMMotionActivityManager::authorizationStatus(),
                  grant ? CMAuthorizationStatus::authorized : CMAuthorizationStatus::denied);
        EXPECT_EQ(updates, grant ? 1 : 0);
    }
}

// A car stopped at a light: the phone reports automotive and stationary in one sample.
TEST_F(TraceReplayTest, KindsReportedAtOnceArriveAsOneSampleWithEachFlag) {
    device().motion().setAuthorizationStatus(CMAuthorizationStatus::authorized);
    const auto both = ActivityKinds::named("automotive+stationary");
    ASSERT_TRUE(both);
    // The two middle rows carry the same pair of kinds, so four rows should give three samples.
    const DriveTrace trace({{0, 12.90, 77.60, 10, 0, 5, ActivityKind::automotive},
                            {1, 12.90, 77.60, 0, 0, 5, *both},
                            {2, 12.90, 77.60, 0, 0, 5, *both},
                            {3, 12.91, 77.60, 10, 0, 5, ActivityKind::automotive}});
    std::vector<std::pair<bool, bool>> samples;  // automotive, stationary
    auto motion = CMMotionActivityManager::create();
    motion->startActivityUpdates(DispatchQueue::main(), [&](const std::optional<CMMotionActivity>& activity) {
        if (activity) {
            samples.emplace_back(activity->automotive(), activity->stationary());
        }
    });
    bool finished = false;
    auto replay = TraceReplay::start(trace, [&] { finished = true; });
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return finished; }));
    ASSERT_TRUE(RunLoop::main().runUntilIdle());
    // Had the pair been split into one sample per kind, an entry with only the stationary flag
    // would appear here.
    EXPECT_THAT(samples, ElementsAre(std::pair(true, false), std::pair(true, true), std::pair(true, false)));
}

}  // namespace
}  // namespace vyn
