// The rules of trip sensing that a whole drive does not single out, each over a short trace of fixes, motion
// samples and permission changes played through the simulated phone.

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "PhoneFixture.hpp"
#include "VYNApp.hpp"
#include "dispatch/RunLoop.hpp"
#include "foundation/NotificationCenter.hpp"
#include "sim/ActivityKind.hpp"

namespace vyn::test {
namespace {

using testing::Contains;

// Where the fixture's phone rests when the framework starts, and so where its home region begins.
constexpr CLLocationCoordinate2D kSensingHome{12.9352, 77.6245};
// Length of one degree of latitude, so 400 m north is 400 / 111195, about 0.0036 degrees. It does
// not hold for longitude, whose degrees shrink away from the equator.
constexpr double kMetresPerDegree = 111'195.0;

// Moves the latitude alone, so a case can give a place as one number of metres, and the distance
// between two fixes is the difference of their numbers.
CLLocation northOfHome(double metres) {
    return CLLocation(kSensingHome.latitude + metres / kMetresPerDegree, kSensingHome.longitude);
}

using Step = std::function<void(SimulatedDevice&)>;

// Builds a step that runs later, so the distance is captured by value. The second on the main loop
// lets the app react to the fix before the next step begins.
Step fixAt(double metresNorth) {
    return [metresNorth](SimulatedDevice& device) {
        device.location().deliver(northOfHome(metresNorth));
        RunLoop::main().runFor(std::chrono::seconds(1));
    };
}

Step sample(ActivityKind kind) {
    return [kind](SimulatedDevice& device) {
        device.motion().deliver(makeActivity(kind));
        RunLoop::main().runFor(std::chrono::seconds(1));
    };
}

Step authorise(CLAuthorizationStatus status) {
    return [status](SimulatedDevice& device) {
        device.location().setAuthorizationStatus(status);
        RunLoop::main().runFor(std::chrono::seconds(1));
    };
}

// The step keeps the bare pointer, so the identifier must outlive it; the string literals in the
// table do.
Step monitoringFails(const char* identifier) {
    return [identifier](SimulatedDevice& device) {
        device.location().failMonitoring(identifier);
        RunLoop::main().runFor(std::chrono::seconds(1));
    };
}

const Step startTripAgain = [](SimulatedDevice&) {
    VYNApp::shared()->startTrip();
    RunLoop::main().runFor(std::chrono::seconds(1));
};

// Settles the home region with the phone inside, leaves it and drives: a trip is in session, its updates on.
std::vector<Step> driveOff(std::vector<Step> then) {
    // The order matters: the fix at 0 puts the phone inside the region, 200 takes it out, and the
    // automotive sample then starts the trip. 300 is the first fix the trip records, so expected
    // counts begin with it and not with 0 or 200.
    std::vector<Step> steps{fixAt(0), fixAt(200), sample(ActivityKind::automotive), fixAt(300)};
    steps.insert(steps.end(), then.begin(), then.end());
    return steps;
}

// Leaving out fixesRecorded, homeRegionNorth or message switches that check off, but tripEvents
// and stillInSession are compared in every case: their defaults demand no trip and no open
// session. The designated initialisers in the table must follow the order of these members.
struct SensingCase {
    const char* name;
    std::vector<Step> steps;
    // The points of the one trip recorded, other than its fixes; empty when no trip is expected.
    std::vector<std::string> tripEvents = {};
    std::optional<int> fixesRecorded = std::nullopt;
    bool stillInSession = false;
    // Where the home region ends up, in metres north of where the phone started.
    std::optional<double> homeRegionNorth = std::nullopt;
    std::string message = {};
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// SensingCase; without it a failing case would be printed as raw bytes.
void PrintTo(const SensingCase& c, std::ostream* out) {
    *out << c.name;
}

const std::vector<std::string> kStartedTrip{"START_TRIP", "GPS_ON"};
const std::vector<std::string> kEndedTrip{"START_TRIP", "GPS_ON", "END_TRIP"};

class SensingRulesTest : public PhoneFixture, public testing::WithParamInterface<SensingCase> {
protected:
    // Permissions come before the framework starts, because a missing one at that moment brings up
    // the permission screen instead of the home screen.
    void SetUp() override {
        PhoneFixture::SetUp();
        grantEverything();
        startFramework();
        // What was recorded stays in vyn.db to be read back.
        server().addFault("POST /trips", RouteFault{.status = 503});
        dataPostedToken_ = NotificationCenter::defaultCenter().addObserver(
            "dataPosted", nullptr, nullptr, [this](const Notification&) { ++dataPosted_; });
    }
    // The observer goes first because its callback writes to this fixture. An open trip is stopped
    // because the app object is shared between tests, and the second on the loop gives that time
    // to finish before the base class tears down.
    void TearDown() override {
        NotificationCenter::defaultCenter().removeObserver(dataPostedToken_);
        if (VYNApp::shared()->vynTripManger()->isTripInSession()) {
            VYNApp::shared()->stopTrip();
            RunLoop::main().runFor(std::chrono::seconds(1));
        }
        PhoneFixture::TearDown();
    }

    int dataPosted_ = 0;

private:
    std::shared_ptr<NSObject> dataPostedToken_;
};

TEST_P(SensingRulesTest, TheTraceEndsAsTheRulesSay) {
    const auto& c = GetParam();
    for (const auto& step : c.steps) {
        step(device());
    }
    const auto trips = newTripIds();
    // Fatal on a mismatch, since the checks below read the first trip as the one the case
    // describes.
    ASSERT_EQ(trips.size(), c.tripEvents.empty() ? 0u : 1u);
    if (!trips.empty()) {
        std::vector<std::string> events;
        int fixes = 0;
        for (const auto& point : pointsOf(trips.front())) {
            // The cast to void gives both branches one type, as push_back returns nothing. Fixes
            // are counted while the other points keep their order, so GPS_OFF followed by GPS_ON
            // differs from the reverse.
            point.eventType == "LOCATION" ? void(++fixes) : events.push_back(point.eventType);
        }
        EXPECT_EQ(events, c.tripEvents);
        if (c.fixesRecorded) {
            EXPECT_EQ(fixes, *c.fixesRecorded);
            // A lower bound only, because updates saved outside the trip raise the notification
            // too.
            EXPECT_GE(dataPosted_, fixes);
        }
    }
    EXPECT_EQ(VYNApp::shared()->vynTripManger()->isTripInSession(), c.stillInSession);
    // Updates may already run when a trace begins (the framework's manager lives as long as the program):
    // "dataPosted" follows every update the app saved, whenever it came.
    const auto messages = eventMessages();
    EXPECT_EQ(dataPosted_, std::count_if(messages.begin(), messages.end(), [](const std::string& message) {
                  return message.starts_with("Location saved to DB");
              }));
    if (c.homeRegionNorth) {
        const auto region = homeRegion();
        ASSERT_NE(region, nullptr);
        // Five metres absorb rounding in the conversion, yet still tell a region at 0 from one at
        // 200 or 400.
        EXPECT_LT(greatCircleDistance(region->center(), northOfHome(*c.homeRegionNorth).coordinate()), 5);
    }
    if (!c.message.empty()) {
        EXPECT_THAT(messages, Contains(c.message));
    }
}

// Counts include the fix at 300 from driveOff: with one more at 400 the trip holds 2, and in the
// distance filter case 300, 360 and 420 make 3. Cases without tripEvents expect no trip at all, so
// walking out of the region must move it to 400 without starting one. The last function supplies
// the test names, which GoogleTest needs to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Traces, SensingRulesTest,
    testing::Values(
        SensingCase{.name = "AnAutomotiveSampleKeepsTheTripGoing",
                    .steps = driveOff({fixAt(400), sample(ActivityKind::automotive)}),
                    .tripEvents = kStartedTrip,
                    .fixesRecorded = 2,
                    .stillInSession = true},
        SensingCase{.name = "AStationarySampleEndsTheTrip",
                    .steps = driveOff({fixAt(400), sample(ActivityKind::stationary)}),
                    .tripEvents = kEndedTrip,
                    .fixesRecorded = 2,
                    .homeRegionNorth = 400},
        SensingCase{.name = "AWalkingSampleEndsTheTrip",
                    .steps = driveOff({fixAt(400), sample(ActivityKind::walking)}),
                    .tripEvents = kEndedTrip,
                    .fixesRecorded = 2,
                    .homeRegionNorth = 400},
        // 330 and 345 lie within 50 m of 300; 360 and 420 are each 60 m on.
        SensingCase{.name = "FixesCloserThanTheDistanceFilterAreNotDelivered",
                    .steps = driveOff({fixAt(330), fixAt(345), fixAt(360), fixAt(420)}),
                    .tripEvents = kStartedTrip,
                    .fixesRecorded = 3,
                    .stillInSession = true},
        SensingCase{.name = "AnAuthorisationChangeDuringATripIsAGpsPoint",
                    .steps = driveOff({authorise(CLAuthorizationStatus::denied),
                                       authorise(CLAuthorizationStatus::authorizedAlways)}),
                    .tripEvents = {"START_TRIP", "GPS_ON", "GPS_OFF", "GPS_ON"},
                    .stillInSession = true},
        SensingCase{.name = "AnAuthorisationChangeOutsideATripWritesNothing",
                    .steps = {authorise(CLAuthorizationStatus::denied),
                              authorise(CLAuthorizationStatus::authorizedAlways), fixAt(0), fixAt(200),
                              sample(ActivityKind::automotive), fixAt(300)},
                    .tripEvents = kStartedTrip,
                    .stillInSession = true},
        SensingCase{.name = "StartingATripDuringASessionAddsNothing",
                    .steps = driveOff({startTripAgain, fixAt(400)}),
                    .tripEvents = kStartedTrip,
                    .fixesRecorded = 2,
                    .stillInSession = true},
        SensingCase{.name = "TheHomeRegionFollowsAPhoneThatMovesWithoutDriving",
                    .steps = {fixAt(0), fixAt(200), sample(ActivityKind::walking), fixAt(400),
                              sample(ActivityKind::walking)},
                    .homeRegionNorth = 400},
        SensingCase{
            .name = "AFailedHomeMonitoringIsReportedByName",
            .steps = {fixAt(0), monitoringFails("home")},
            .homeRegionNorth = 0,
            .message =
                "Error occured with description :  Monitoring failed for region with identifier: home"},
        SensingCase{
            .name = "AFailedUnknownRegionIsReportedAsUnknown",
            .steps = {fixAt(0), monitoringFails("office")},
            .message = "Error occured with description :  Region monitoring failed for unknown region"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vyn::test
