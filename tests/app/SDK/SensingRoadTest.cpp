// Trip detection and recording, driven by drive traces through the simulated phone on the virtual clock.

#include <gmock/gmock.h>

#include <algorithm>

#include "PhoneFixture.hpp"
#include "SDK/VynSdkManager.hpp"
#include "VYNApp.hpp"
#include "dispatch/RunLoop.hpp"

namespace vyn::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Where the city drive is expected to end, about 8 km from kHome.
constexpr CLLocationCoordinate2D kParking{12.9141966, 77.6951520};

// For messages whose tail varies from run to run or point to point, such as coordinates and times.
bool anyStartsWith(const std::vector<std::string>& texts, const std::string& prefix) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const auto& text) { return text.starts_with(prefix); });
}

class SensingRoadTest : public PhoneFixture {
protected:
    // Permissions are granted before the framework starts, because a start without them leads to
    // the permission screen instead of the home screen.
    void SetUp() override {
        PhoneFixture::SetUp();
        grantEverything();
        startFramework();
    }

    // Uploads are refused, so what the drive recorded stays in vyn.db.
    void keepUploadsOffline() { server().addFault("POST /trips", RouteFault{.status = 503}); }
};

TEST_F(SensingRoadTest, ADriveFromHomeIsRecordedAsOneTripAndTheHomeRegionFollowsThePhone) {
    // Without this the uploader could remove points before they are read back below.
    keepUploadsOffline();
    replay("city-drive.csv");

    const auto trips = newTripIds();
    ASSERT_EQ(trips.size(), 1u);
    const auto points = pointsOf(trips.front());
    ASSERT_GE(points.size(), 10u);
    // Points come back in the order they were stored, so positions can be checked directly.
    EXPECT_EQ(points.front().eventType, "START_TRIP");
    EXPECT_EQ(points[1].eventType, "GPS_ON");
    EXPECT_EQ(points.back().eventType, "END_TRIP");
    const auto locations = std::count_if(points.begin(), points.end(),
                                         [](const auto& point) { return point.eventType == "LOCATION"; });
    EXPECT_GT(locations, 20);
    EXPECT_EQ(VYNApp::shared()->vynTripManger()->isTripInSession(), false);

    const auto region = homeRegion();
    ASSERT_NE(region, nullptr);
    // The two limits together show that the region has moved: it must be far from the old home and
    // near the parking place, and with 8 km between them no region still at home passes.
    EXPECT_GT(greatCircleDistance(region->center(), kHome), 5000);
    EXPECT_LT(greatCircleDistance(region->center(), kParking), 300);

    const auto messages = eventMessages();
    EXPECT_THAT(messages, Contains("Home geofence exit detected"));
    EXPECT_THAT(messages, Contains("Automotive activity detected"));
    EXPECT_THAT(messages, Contains("Trip started with battery Percentage = 87.0%"));
    EXPECT_THAT(messages, Contains("Trip stopped with battery Percentage = 87.0%"));
    EXPECT_TRUE(anyStartsWith(messages, "Location saved to DB (lat,lng) :  ( 12.9"));
    EXPECT_TRUE(anyStartsWith(
        messages,
        "DidUpdateLocations function detected a non-driving activity which is : <CMMotionActivity"));
}

// Leaving the home region is reported, yet without automotive activity no trip follows: the exit
// alone is not enough.
TEST_F(SensingRoadTest, AWalkFromHomeRecordsNoTrip) {
    replay("walk.csv");

    EXPECT_TRUE(newTripIds().empty());
    const auto messages = eventMessages();
    EXPECT_THAT(messages, Contains("Home geofence exit detected"));
    EXPECT_THAT(messages, Not(Contains("Automotive activity detected")));
}

// A condition that must keep the same city drive from being recorded. The function in "before"
// runs after SetUp(), so it takes something away from a framework that is already running with
// every permission.
struct NoTripCase {
    const char* name;
    void (*before)(SimulatedDevice& device);
    bool exitReported;
};

class NothingStartsTest : public SensingRoadTest, public testing::WithParamInterface<NoTripCase> {};

TEST_P(NothingStartsTest, TheDriveStartsNoTrip) {
    GetParam().before(device());
    replay("city-drive.csv");

    EXPECT_TRUE(newTripIds().empty());
    const auto messages = eventMessages();
    // Compares "at least one exit message" with the case's expectation, so a missing exit and an
    // unexpected one both fail.
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "Home geofence exit detected") > 0,
              GetParam().exitReported);
    EXPECT_THAT(messages, Not(Contains("Automotive activity detected")));
}

// The cases stop at different stages: with location denied not even the exit is noticed, while
// after a logout the exit is still reported but no automotive activity follows.
INSTANTIATE_TEST_SUITE_P(
    Road, NothingStartsTest,
    testing::Values(NoTripCase{"LocationDenied",
                               [](SimulatedDevice& device) {
                                   device.location().setAuthorizationStatus(CLAuthorizationStatus::denied);
                               },
                               false},
                    NoTripCase{"LoggedOut", [](SimulatedDevice&) { VynSdkManager::shared().logout(); },
                               true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SensingRoadTest, TheHostsOwnRegionsAreLeftAloneAndTheirExitsStartNothing) {
    const auto hostManager = CLLocationManager::create();
    // The host's region shares its centre with the framework's home region but reaches 100 m, so a
    // walk north crosses the two borders one after the other.
    hostManager->startMonitoring(CLCircularRegion::make(kHome, 100, "office"));
    const auto walkNorth = [&](double metres) {
        // A degree of latitude is about 111,195 m, so 50 m become roughly 0.00045 degrees.
        // Longitude stays fixed, which makes the distance from home equal to the argument.
        device().location().deliver(CLLocation(kHome.latitude + metres / 111'195.0, kHome.longitude));
        RunLoop::main().runFor(1s);
    };
    walkNorth(0);    // settles both regions: inside
    walkNorth(50);   // leaves "home" only
    walkNorth(300);  // leaves the host's region too
    const auto messages = eventMessages();
    // The last step crosses only the host's border; a second message would mean that the framework
    // took that exit for its own.
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "Home geofence exit detected"), 1);

    VYNApp::shared()->startTrip();
    VYNApp::shared()->stopTrip();  // re-registers "home" after removing the framework's own regions
    std::vector<std::string> identifiers;
    // Core Location shares monitored regions among an app's location managers, so the host's
    // manager lists the framework's region too.
    for (const auto& region : hostManager->monitoredRegions()) {
        identifiers.push_back(region->identifier());
    }
    EXPECT_THAT(identifiers, testing::UnorderedElementsAre("office", "home"));
}

TEST_F(SensingRoadTest, TheTimerUploadsTenPointsEveryThirtySeconds) {
    keepUploadsOffline();
    const auto& app = VYNApp::shared();
    app->startTrip();
    // Each location lies 0.001 degrees, about 111 m, north of the one before.
    for (int i = 0; i < 22; ++i) {
        app->saveToDB(CLLocation(kHome.latitude + i * 0.001, kHome.longitude));
        RunLoop::main().runFor(1s);
    }
    app->stopTrip();
    // Lets the saves and the end of the trip finish before the database is read.
    RunLoop::main().runUntilIdle();
    const auto tripId = newTripIds().at(0);
    ASSERT_EQ(pointsOf(tripId).size(), 25u);  // start, GPS state, 22 locations, end

    // A refused upload keeps the points and is reported.
    const auto pendingWhileOffline = pendingPointCount();
    // Still offline: the attempt must leave the count unchanged and send an error event.
    app->startUploader();
    RunLoop::main().runFor(1s);
    EXPECT_EQ(pendingPointCount(), pendingWhileOffline);
    EXPECT_THAT(eventMessages(),
                Contains("Error occured with description :  Error code : 1500, title : Server busy, "
                         "message : The server could not take the request. Please try again."));

    // Points of every trip go oldest first, ten per tick: at once, then every 30 s.
    server().clearFaults();
    app->startUploader();
    RunLoop::main().runFor(1s);
    // The loop starts 1 s after the upload made at once. After 28 s the uploader stands at 29 s,
    // just before its tick, and after 2 more at 31 s, just past it; the next round covers 31 to 61
    // s in the same way. The limit of 100 rounds ends the loop if the count stops falling.
    for (std::size_t pending = 0, ticks = 0; (pending = pendingPointCount()) > 0 && ticks < 100; ++ticks) {
        RunLoop::main().runFor(28s);
        EXPECT_EQ(pendingPointCount(), pending) << "an upload before the 30 s were up";
        RunLoop::main().runFor(2s);
        // The last batch may be smaller: with 15 points pending the count goes to 5 and then to 0.
        EXPECT_EQ(pendingPointCount(), pending - std::min<std::size_t>(pending, 10));
    }
    EXPECT_EQ(pendingPointCount(), 0u);

    std::optional<StoredTrip> stored;
    // The server also holds trips from other tests, so this one is picked out by its id.
    for (auto& trip : server().trips()) {
        if (trip.id == tripId) {
            stored = std::move(trip);
        }
    }
    ASSERT_TRUE(stored);
    // Of the 25 points only the 22 locations count here; the start and end of the trip are checked
    // as times.
    EXPECT_EQ(stored->locations.size(), 22u);
    EXPECT_TRUE(stored->startTime && stored->endTime);
    const auto messages = eventMessages();
    EXPECT_GE(std::count(messages.begin(), messages.end(), "10 trip points uploaded successfully"), 3);
}

}  // namespace
}  // namespace vyn::test
