/*
 * Drives location managers from a simulated device and checks what their delegates hear. A test
 * changes the shared LocationDevice by delivering fixes, failures or permission changes; the
 * managers filter these and report through the main run loop. Nothing reaches a delegate until
 * that loop runs, so tests act first, then call settle, which drains the loop and returns the
 * events as text. Device, run loop and clock are shared by the whole process, so the fixture
 * prepares and clears them around each test.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "corelocation/CLCircularRegion.hpp"
#include "corelocation/CLLocationManager.hpp"
#include "corelocation/LocationDevice.hpp"
#include "dispatch/RunLoop.hpp"

namespace vyn {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Origin of the distances used below and centre of most monitored regions.
constexpr CLLocationCoordinate2D kHome{12.9352, 77.6245};

// `metres` north of home.
CLLocation north(double metres) {
    // One degree of latitude is 111 195 m on the mean sphere.
    return CLLocation(kHome.latitude + metres / 111'195.08, kHome.longitude);
}

// Turns each callback into a short string, so that a whole sequence, order included, can be
// compared in one expectation. Status and error codes appear as their enum numbers:
// authorizedAlways is written as "auth:3".
class RecordingDelegate : public CLLocationManagerDelegate {
public:
    void locationManager(CLLocationManager&, CLAuthorizationStatus status) override {
        events.push_back("auth:" + std::to_string(static_cast<int>(status)));
    }
    void locationManager(CLLocationManager&, const std::vector<CLLocation>& locations) override {
        // Records the batch size, which tells one update with three fixes from three updates with
        // one fix each.
        events.push_back("update:" + std::to_string(locations.size()));
        for (const auto& location : locations) {
            updates.push_back(location);
        }
    }
    void locationManagerDidEnterRegion(CLLocationManager&, const std::shared_ptr<CLRegion>& region) override {
        events.push_back("enter:" + region->identifier());
    }
    void locationManagerDidExitRegion(CLLocationManager&, const std::shared_ptr<CLRegion>& region) override {
        events.push_back("exit:" + region->identifier());
    }
    void locationManager(CLLocationManager&, const std::shared_ptr<CLRegion>& region,
                         const CLError& error) override {
        // The region is null when the failure names an identifier that is not monitored; such a
        // report is written as "none".
        events.push_back("monitoringFailed:" + (region ? region->identifier() : std::string("none")) + ":" +
                         std::to_string(static_cast<int>(error.code())));
    }
    void locationManager(CLLocationManager&, const CLError& error) override {
        events.push_back("failed:" + std::to_string(static_cast<int>(error.code())));
    }

    std::vector<std::string> events;
    // Collects fixes over the whole test: settle clears events but leaves this list alone.
    std::vector<CLLocation> updates;
};

class CLLocationManagerTest : public testing::Test {
protected:
    void SetUp() override {
        VirtualClock::install(Clock::time_point(1'700'000'000s));
        device().reset();
        // Permission is set before the manager exists, so its creation report already carries it
        // and no prompt is needed.
        device().setAuthorizationStatus(CLAuthorizationStatus::authorizedAlways);
        manager_ = makeManager(delegate_);
    }
    void TearDown() override {
        // Delivers what is still queued while the device and virtual clock of this test are in
        // place, so that it cannot run in the next test.
        ASSERT_TRUE(RunLoop::main().runUntilIdle());
        device().reset();
        Clock::install(nullptr);
    }

    static LocationDevice& device() { return LocationDevice::shared(); }

    // A manager whose creation report has already gone by.
    std::shared_ptr<CLLocationManager> makeManager(const std::shared_ptr<RecordingDelegate>& delegate) {
        auto manager = CLLocationManager::create();
        // The delegate is set after creation and still gets the creation report, because that
        // report waits for the run loop.
        manager->setDelegate(delegate);
        EXPECT_TRUE(RunLoop::main().runUntilIdle());
        delegate->events.clear();
        return manager;
    }

    // Returns the events since the previous call or since the manager was made, then clears them,
    // so consecutive expectations in a test do not overlap.
    std::vector<std::string> settle() {
        EXPECT_TRUE(RunLoop::main().runUntilIdle());
        auto events = delegate_->events;
        delegate_->events.clear();
        return events;
    }

    std::shared_ptr<RecordingDelegate> delegate_ = std::make_shared<RecordingDelegate>();
    std::shared_ptr<CLLocationManager> manager_;
};

TEST_F(CLLocationManagerTest, CreatingAManagerReportsTheCurrentAuthorisationOnce) {
    auto delegate = std::make_shared<RecordingDelegate>();
    auto manager = CLLocationManager::create();
    manager->setDelegate(delegate);
    ASSERT_TRUE(RunLoop::main().runUntilIdle());
    // The 3 is authorizedAlways, as set in SetUp.
    EXPECT_THAT(delegate->events, ElementsAre("auth:3"));
}

TEST_F(CLLocationManagerTest, DistanceFilterLetsThroughOnlyFixesFarEnoughFromTheLastDelivered) {
    manager_->setDistanceFilter(50);
    device().deliver(north(0));
    EXPECT_THAT(settle(), IsEmpty()) << "nothing before updates start";

    manager_->startUpdatingLocation();
    // Distance counts from the last delivered fix, not the last seen. 0 passes as the first; 20
    // and 40 are within 50 of it; 60 passes; 100 is 40 from 60 and is dropped; 130 is 70 from 60
    // and passes.
    for (double metres : {0.0, 20.0, 40.0, 60.0, 100.0, 130.0}) {
        device().deliver(north(metres));
    }
    EXPECT_EQ(settle().size(), 3u);
    std::vector<double> delivered;
    for (const auto& fix : delegate_->updates) {
        delivered.push_back(std::round(fix.distance(north(0))));
    }
    EXPECT_THAT(delivered, ElementsAre(0, 60, 130));

    manager_->stopUpdatingLocation();
    // Well past the filter distance, so only the stop can hold it back.
    device().deliver(north(500));
    EXPECT_THAT(settle(), IsEmpty());
}

TEST_F(CLLocationManagerTest, SeveralFixesAtOnceArriveAsOneUpdateOldestFirst) {
    manager_->startUpdatingLocation();
    // One call with a list makes one batch; the loops in other tests make a separate delivery for
    // each fix.
    device().deliver({north(0), north(10), north(20)});
    EXPECT_THAT(settle(), ElementsAre("update:3"));
    EXPECT_NEAR(delegate_->updates.back().distance(north(0)), 20, 0.01);
    // The manager's own location is the newest fix of the batch.
    ASSERT_TRUE(manager_->location().has_value());
    EXPECT_NEAR(manager_->location()->distance(north(20)), 0, 0.01);
}

TEST_F(CLLocationManagerTest, SignificantChangesArriveAfterFiveHundredMetresWithStandardUpdatesOff) {
    // Gives the device a known position to measure from without sending an update, so 300 and 499
    // fall short of 500.
    device().seedLocation(north(0));
    manager_->startMonitoringSignificantLocationChanges();
    // After 520 is delivered it becomes the new reference: 800 is 280 away and 1019 is 499 away,
    // both too near, while 1030 is 510 away and passes.
    for (double metres : {300.0, 499.0, 520.0, 800.0, 1019.0, 1030.0}) {
        device().deliver(north(metres));
    }
    settle();
    std::vector<double> delivered;
    for (const auto& fix : delegate_->updates) {
        delivered.push_back(std::round(fix.distance(north(0))));
    }
    EXPECT_THAT(delivered, ElementsAre(520, 1030));
}

TEST_F(CLLocationManagerTest, RegionCrossingsFollowDistanceAndTheFirstFixOnlySettlesTheState) {
    struct Case {
        const char* name;
        std::vector<double> fixes;  // metres north of the centre
        std::vector<std::string> events;
    };
    // The radius is 10. In the first case 50 settles the state as outside, 5 enters and 15 exits.
    // In the second 3 settles it as inside, 9.9 changes nothing, 10.5 exits and 40 is still
    // outside.
    const std::vector<Case> cases = {
        {"starts outside", {50, 5, 15}, {"enter:home", "exit:home"}},
        {"starts inside", {3, 9.9, 10.5, 40}, {"exit:home"}},
        {"stays outside", {50, 80, 11}, {}},
        {"first fix outside is no exit", {25}, {}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        manager_->startMonitoring(CLCircularRegion::make(kHome, 10, "home"));
        for (double metres : testCase.fixes) {
            device().deliver(north(metres));
        }
        EXPECT_EQ(settle(), testCase.events);
        // The next case must begin with an unknown state. The first case ends outside at 15, and
        // the second opens with a fix at 3; a remembered state would turn that into an extra
        // enter.
        manager_->stopMonitoring(CLCircularRegion::make(kHome, 10, "home"));
    }
}

TEST_F(CLLocationManagerTest, RegionThatAsksNotToBeToldOfExitsStaysSilent) {
    auto region = CLCircularRegion::make(kHome, 10, "home");
    region->setNotifyOnExit(false);
    manager_->startMonitoring(region);
    // The fix at 0 settles the state as inside, 30 leaves without a report and the return to 0
    // enters. The silent exit still has to be tracked, or the last fix would not count as a
    // crossing.
    device().deliver({north(0), north(30), north(0)});
    EXPECT_THAT(settle(), ElementsAre("enter:home"));
}

TEST_F(CLLocationManagerTest, RegionsBelongToTheAppAndTheSameIdentifierReplaces) {
    auto otherDelegate = std::make_shared<RecordingDelegate>();
    auto other = makeManager(otherDelegate);

    manager_->startMonitoring(CLCircularRegion::make(north(1000).coordinate(), 10, "home"));
    // Replaces the region centred 1000 m away, leaving two regions in all.
    manager_->startMonitoring(CLCircularRegion::make(kHome, 10, "home"));
    manager_->startMonitoring(CLCircularRegion::make(north(5000).coordinate(), 100, "office"));

    const auto regions = other->monitoredRegions();
    ASSERT_EQ(regions.size(), 2u);
    EXPECT_EQ(regions[0]->identifier(), "home");
    EXPECT_EQ(std::dynamic_pointer_cast<CLCircularRegion>(regions[0])->center(), kHome);

    // The first fix settles home as inside and the second leaves it. With the replaced centre both
    // fixes would lie outside and no exit would come. The office, about 5 km away, stays outside
    // throughout.
    device().deliver({north(0), north(50)});
    EXPECT_THAT(settle(), ElementsAre("exit:home"));
    // Read directly, since settle returns events of the fixture's delegate alone; the run loop it
    // drained is the one both managers report through.
    EXPECT_THAT(otherDelegate->events, ElementsAre("exit:home"));

    // The second manager stops regions it did not start, and the first one then sees none left.
    for (const auto& region : other->monitoredRegions()) {
        other->stopMonitoring(region);
    }
    EXPECT_THAT(manager_->monitoredRegions(), IsEmpty());
}

TEST_F(CLLocationManagerTest, MonitoringFailuresReachTheDelegate) {
    device().setRegionMonitoringAvailable(false);
    EXPECT_FALSE(CLLocationManager::isMonitoringAvailable<CLCircularRegion>());
    manager_->startMonitoring(CLCircularRegion::make(kHome, 10, "home"));
    // Code 5 is the monitoring failure. Starting does not fail on the spot: the error arrives
    // through the run loop, and the region is not kept.
    EXPECT_THAT(settle(), ElementsAre("monitoringFailed:home:5"));
    EXPECT_THAT(manager_->monitoredRegions(), IsEmpty());

    device().setRegionMonitoringAvailable(true);
    manager_->startMonitoring(CLCircularRegion::make(kHome, 10, "home"));
    device().failMonitoring("home");
    // No region has this identifier, so the delegate gets the error with a null region.
    device().failMonitoring("nowhere");
    EXPECT_THAT(settle(), ElementsAre("monitoringFailed:home:5", "monitoringFailed:none:5"));
}

TEST_F(CLLocationManagerTest, PromptsAreAnsweredThroughTheDelegateAndEachIsShownOnce) {
    // Takes back the permission granted in SetUp, as requests made with it in place would not need
    // a prompt.
    device().reset();
    std::vector<LocationDevice::Prompt> prompts;
    LocationDevice::Answer pending;
    // Keeps the answer callback instead of calling it, so the test decides when the user replies
    // and can reply twice.
    device().setPromptHandler([&](LocationDevice::Prompt prompt, LocationDevice::Answer answer) {
        prompts.push_back(prompt);
        pending = std::move(answer);
    });

    manager_->requestWhenInUseAuthorization();
    manager_->requestWhenInUseAuthorization();  // the prompt is already up
    EXPECT_EQ(prompts.size(), 1u);
    EXPECT_THAT(settle(), IsEmpty()) << "no answer yet";
    pending(CLAuthorizationStatus::authorizedWhenInUse);
    pending(CLAuthorizationStatus::denied);  // a second answer to the same prompt is ignored
    // 4 is authorizedWhenInUse. Had the second answer counted, a denial would have followed as
    // "auth:2".
    EXPECT_THAT(settle(), ElementsAre("auth:4"));

    // Going from when-in-use to always is a separate question with a prompt of its own, so the
    // earlier answer does not block it.
    manager_->requestAlwaysAuthorization();
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_EQ(prompts[1], LocationDevice::Prompt::always);
    pending(CLAuthorizationStatus::authorizedAlways);
    EXPECT_THAT(settle(), ElementsAre("auth:3"));
    EXPECT_EQ(CLLocationManager::authorizationStatus(), CLAuthorizationStatus::authorizedAlways);

    manager_->requestAlwaysAuthorization();
    manager_->requestWhenInUseAuthorization();
    EXPECT_EQ(prompts.size(), 2u) << "answered prompts are not shown again";
}

TEST_F(CLLocationManagerTest, FixesStayHiddenWithoutPermissionOrServices) {
    manager_->startUpdatingLocation();
    // The fix that follows arrives with updates running and permission granted, so the disabled
    // services alone hide it.
    device().setServicesEnabled(false);
    device().deliver(north(0));
    EXPECT_FALSE(manager_->location().has_value());
    EXPECT_FALSE(CLLocationManager::locationServicesEnabled());

    device().setServicesEnabled(true);
    // The reverse case: services are on again, and now the missing permission hides the fix.
    device().setAuthorizationStatus(CLAuthorizationStatus::denied);
    device().deliver(north(100));
    EXPECT_FALSE(manager_->location().has_value());
    manager_->startUpdatingLocation();
    // The denial is reported as "auth:2", followed by one failure with code 1. Switching services
    // off and on added no event.
    EXPECT_THAT(settle(), ElementsAre("auth:2", "failed:1"));
    EXPECT_THAT(delegate_->updates, IsEmpty());
}

TEST_F(CLLocationManagerTest, FailuresReachManagersWithUpdatesRunning) {
    // No updates are running yet, so this failure is dropped and not kept for later.
    device().fail(CLError(CLError::Code::locationUnknown));
    EXPECT_THAT(settle(), IsEmpty());
    // Monitoring significant changes counts as running updates, so the next failure is reported,
    // as code 2 for network.
    manager_->startMonitoringSignificantLocationChanges();
    device().fail(CLError(CLError::Code::network, "no network"));
    EXPECT_THAT(settle(), ElementsAre("failed:2"));
}

TEST_F(CLLocationManagerTest, EventsOfAReleasedManagerGoNowhere) {
    manager_->startUpdatingLocation();
    device().deliver(north(0));
    // The fix was delivered while the manager was alive, but the run loop has not run yet; what is
    // still queued must not reach the delegate once the manager is gone.
    manager_.reset();
    EXPECT_THAT(settle(), IsEmpty());
}

TEST(CLLocationTest, DistancesAreGreatCircle) {
    struct Case {
        CLLocationCoordinate2D from;
        CLLocationCoordinate2D to;
        double metres;
        double tolerance;
    };
    // Expected values follow from about 111,195 m per degree. At 60 degrees north a degree of
    // longitude shrinks by cos 60 = 0.5. The pair across the antimeridian is 0.2 degrees apart,
    // not 359.8: 0.2 * 111,195 * cos 10 is about 21,901 m, inside its tolerance of 5. The last
    // pair allows no error, so equal points must give exactly 0 and not a rounding residue or NaN.
    const Case cases[] = {
        {{0, 0}, {1, 0}, 111'195, 1},                              // a degree of latitude
        {{0, 0}, {0, 1}, 111'195, 1},                              // a degree of longitude on the equator
        {{60, 0}, {60, 1}, 55'597, 1},                             // half as long at 60 degrees
        {{12.9716, 77.5946}, {19.0760, 72.8777}, 845'000, 2'000},  // Bengaluru to Mumbai
        {{10, 179.9}, {10, -179.9}, 21'899, 5},                    // across the antimeridian
        {{12.9, 77.6}, {12.9, 77.6}, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(
            CLLocation(c.from.latitude, c.from.longitude).distance(CLLocation(c.to.latitude, c.to.longitude)),
            c.metres, c.tolerance);
    }
}

}  // namespace
}  // namespace vyn
