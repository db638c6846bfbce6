/*
 * Plays scripted device events against a virtual clock and checks what location and motion clients
 * receive, and when. A script is parsed into either a scenario or an error carrying a line number;
 * a started scenario then drives the simulated device while the main run loop is run. The device,
 * the clock and the run loop are shared by the whole process, so the fixture sets them up and
 * clears them around each test.
 */
#include <gmock/gmock.h>

#include "corelocation/CLCircularRegion.hpp"
#include "corelocation/CLLocationManager.hpp"
#include "coremotion/CMMotionActivityManager.hpp"
#include "dispatch/RunLoop.hpp"
#include "sim/DeviceScenario.hpp"
#include "sim/SimulatedDevice.hpp"

namespace vyn {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr auto kStart = Clock::time_point(1'700'000'000s);

// Location events, each with its moment in milliseconds after the start.
class Timeline : public CLLocationManagerDelegate {
public:
    void locationManager(CLLocationManager&, CLAuthorizationStatus status) override {
        add("auth:" + std::to_string(static_cast<int>(status)));
    }
    void locationManager(CLLocationManager&, const std::vector<CLLocation>& locations) override {
        add("fix:" + std::to_string(locations.size()));
    }
    void locationManagerDidExitRegion(CLLocationManager&, const std::shared_ptr<CLRegion>& region) override {
        add("exit:" + region->identifier());
    }
    void locationManager(CLLocationManager&, const std::shared_ptr<CLRegion>& region,
                         const CLError&) override {
        // The region can be null here, so its identifier is read only after a check.
        add("monitoringFailed:" + (region ? region->identifier() : std::string("none")));
    }
    void locationManager(CLLocationManager&, const CLError& error) override {
        add("failed:" + error.localizedDescription());
    }
    // Stamps the event with the time since kStart, cut to whole milliseconds, so a fix 2.5 seconds
    // in reads "2500 fix:1".
    void add(const std::string& event) {
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::currentTime() - kStart).count();
        events.push_back(std::to_string(ms) + " " + event);
    }

    std::vector<std::string> events;
};

class DeviceScenarioTest : public testing::Test {
protected:
    void SetUp() override {
        // Installed before anything else, so that the times recorded by Timeline count from kStart
        // and not from the real time.
        VirtualClock::install(kStart);
        SimulatedDevice::shared().reset();
    }
    void TearDown() override {
        // Work still queued runs while the virtual clock and this test's device state are in
        // place, so it can't spill into the next test.
        ASSERT_TRUE(RunLoop::main().runUntilIdle());
        SimulatedDevice::shared().reset();
        Clock::install(nullptr);
    }
};

TEST_F(DeviceScenarioTest, EventsHappenAtTheirTimesAndPromptsGetTheScriptedAnswers) {
    // Each event is a time in milliseconds, a command and its arguments. Blank lines and lines
    // starting with # are skipped.
    const auto parsed = DeviceScenario::parse(R"(
# the user grants location while in use, then always; motion is granted
0 answerWhenInUse authorizedWhenInUse
0 answerAlways authorizedAlways
0 answerMotionPrompt granted
0 motion walking
1000 fix 12.9352 77.6245
1000 motion automotive
2500 fix 12.9360 77.6245
3000 failMonitoring home
3000 fail GPS lost
)");
    ASSERT_TRUE(std::holds_alternative<DeviceScenario>(parsed));
    auto timeline = std::make_shared<Timeline>();
    auto manager = CLLocationManager::create();
    manager->setDelegate(timeline);
    auto motion = CMMotionActivityManager::create();
    std::vector<std::string> samples;
    bool finished = false;
    auto playback = std::get<DeviceScenario>(parsed).start([&] { finished = true; });
    // Lets the events at time 0 happen first, so the scripted answers are in place before a prompt
    // asks for them.
    ASSERT_TRUE(RunLoop::main().runUntilIdle());

    manager->requestWhenInUseAuthorization();
    // The first answer has to settle before the second request, which is why two status changes, 4
    // and then 3, are expected.
    ASSERT_TRUE(RunLoop::main().runUntilIdle());
    manager->requestAlwaysAuthorization();
    ASSERT_TRUE(RunLoop::main().runUntilIdle());
    // The region reaches 10 metres around the first fix. The second fix is 0.0008 degrees further
    // north, about 89 metres, so it causes the exit at 2500.
    manager->startMonitoring(CLCircularRegion::make({12.9352, 77.6245}, 10, "home"));
    manager->startUpdatingLocation();
    motion->startActivityUpdates(DispatchQueue::main(), [&](const std::optional<CMMotionActivity>& activity) {
        // An empty activity is recorded as "nil" and one that isn't automotive as "other", which
        // is how the scripted walking shows up.
        samples.push_back(activity && activity->automotive() ? "automotive" : activity ? "other" : "nil");
    });
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return finished; }));
    // Delivers callbacks that may still be queued when the scenario reports its end.
    ASSERT_TRUE(RunLoop::main().runUntilIdle());

    EXPECT_THAT(timeline->events,
                ElementsAre("0 auth:0", "0 auth:4", "0 auth:3", "1000 fix:1", "2500 fix:1", "2500 exit:home",
                            "3000 monitoringFailed:home", "3000 failed:GPS lost"));
    EXPECT_THAT(samples, ElementsAre("other", "automotive"));
    EXPECT_EQ(CMMotionActivityManager::authorizationStatus(), CMAuthorizationStatus::authorized);
}

TEST_F(DeviceScenarioTest, ScriptsWithAMistakeAreRefusedAtTheLineOfIt) {
    struct Case {
        const char* text;
        std::size_t line;
    };
    // Among the mistakes are a latitude of 91, beyond the limit of 90, a time with no command, and
    // times that run backwards, from 100 to 50.
    const Case cases[] = {
        {"0 fix 12.9\n", 1},
        {"0 fix 91 0\n", 1},
        {"0 auth 0 x\n", 1},
        {"0 auth sometimes\n", 1},
        {"\n0 motion flying\n", 2},
        {"0 motionAuth authorizedAlways\n", 1},
        {"0 answerMotionPrompt maybe\n", 1},
        {"0 services up\n", 1},
        {"0 monitoring on\n", 1},
        {"0 fail\n", 1},
        {"0 teleport 1 2\n", 1},
        {"soon fix 0 0\n", 1},
        {"100\n", 1},
        {"100 services on\n50 services off\n", 2},
    };
    for (const auto& c : cases) {
        // Names the script in the failure message, since all cases share the same assertions.
        SCOPED_TRACE(c.text);
        const auto parsed = DeviceScenario::parse(c.text);
        ASSERT_TRUE(std::holds_alternative<DeviceScenario::Error>(parsed));
        EXPECT_EQ(std::get<DeviceScenario::Error>(parsed).line, c.line);
    }
    // A script without events is valid, and its size counts events, not lines.
    const auto empty = DeviceScenario::parse("# nothing happens\n\n");
    ASSERT_TRUE(std::holds_alternative<DeviceScenario>(empty));
    EXPECT_EQ(std::get<DeviceScenario>(empty).size(), 0u);
}

}  // namespace
}  // namespace vyn
