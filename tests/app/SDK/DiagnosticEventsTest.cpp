// Diagnostic events as the analytics service receives them: exact message texts, tags and timestamps.

#include <nlohmann/json.hpp>

#include <functional>

#include "AnalyticsSuite/VYNSegmentsManager.hpp"
#include "Extensions.hpp"
#include "PhoneFixture.hpp"
#include "uikit/UIDevice.hpp"

namespace vyn::test {
namespace {

// One row of the table below. The detail is a function, not a value, because the table is built
// while gtest registers its tests; the function runs in the test body, after the fixture and
// setupSDK().
struct EventCase {
    const char* name;
    EventType type;
    std::function<EventDetail()> detail;
    std::string message;  // "<dt>" stands for the time of sending
    // No value means battery monitoring is switched off for the case, not that the battery is
    // empty.
    std::optional<float> batteryLevel = 0.87f;
};

// Takes the summary from the manager itself, so an error case checks the summary's wording
// together with the prefix that sendEvent() puts before it.
EventDetail summaryOf(const VynCoreVYNError& error) {
    return {.errorMessage = VYNSegmentsManager::shared().cumulateVYNErrorForSegments(error)};
}

class DiagnosticEventsTest : public PhoneFixture, public testing::WithParamInterface<EventCase> {};

TEST_P(DiagnosticEventsTest, ReachesTheAnalyticsServiceWithItsExactTexts) {
    auto& segments = VYNSegmentsManager::shared();
    segments.setupSDK();
    // Without a level, monitoring goes off while the simulated battery is set to 1. The expected
    // -100.0% therefore comes from the monitoring state and not from a low charge.
    UIDevice::current().setBatteryMonitoringEnabled(GetParam().batteryLevel.has_value());
    UIDevice::current().setSimulatedBattery(GetParam().batteryLevel.value_or(1));
    // The fixture's clock is virtual, so the text taken here can be compared exactly with the
    // event's, although collecting the events runs the loop later.
    const auto now = appDateFormat(Date());

    segments.sendEvent(GetParam().type, {"123", "VYNLocationManager"}, GetParam().detail());

    // This drains the queue before reading. SetUp() has already drained older events and counted
    // them, so exactly one may remain here, and the repeated setupSDK() must add none.
    const auto events = eventsSinceStart();
    ASSERT_EQ(events.size(), 1u);
    const auto event = nlohmann::json::parse(events.front());
    EXPECT_EQ(event["event"], "log");
    const auto& properties = event["properties"];
    auto expected = GetParam().message;
    // Only the location texts carry the placeholder; 4 is the length of "<dt>".
    if (const auto at = expected.find("<dt>"); at != std::string::npos) {
        expected.replace(at, 4, now);
    }
    EXPECT_EQ(properties["message"], expected);
    // The tag turns the pair passed to sendEvent() round: second part, colon, first part.
    EXPECT_EQ(properties["tag"], "VYNLocationManager: 123");
    EXPECT_EQ(properties["timestamp"], now);
    // These ids are checked for presence only; their values are not part of the expected texts.
    EXPECT_TRUE(properties.contains("deviceId") && properties.contains("tripId") &&
                properties.contains("userId"));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DiagnosticEventsTest,
    testing::Values(
        EventCase{"NoDetail", EventType::locationManagerStarted, [] { return EventDetail{}; },
                  "Location collection started"},
        EventCase{
            "OfflineSummary", EventType::error,
            [] {
                // The arguments run message, code, title, whereas the expected summary runs code,
                // title, message. In the next case the missing title alone turns the whole summary
                // into the unknown-error text, although code and message are given.
                return summaryOf(VynCoreVYNError(
                    std::nullopt,
                    "Please check if your wi-fi or mobile data is turned on. Once connected, try again!",
                    "-1009", "You're Offline"));
            },
            "Error occured with description :  Error code : -1009, title : You're Offline, message : Please "
            "check if your wi-fi or mobile data is turned on. Once connected, try again!"},
        EventCase{"SummaryWithoutTitle", EventType::error,
                  [] { return summaryOf(VynCoreVYNError(std::nullopt, "m", "1500", std::nullopt)); },
                  "Error occured with description :  Unknown error occured"},
        EventCase{"Location", EventType::locationSavedToDB,
                  [] { return EventDetail{.location = CLLocation(12.972442, 77.580643)}; },
                  "Location saved to DB (lat,lng) :  ( 12.972442, 77.580643 ), dt : <dt>"},
        EventCase{"TinyAndWholeDegrees", EventType::locationSavedToDB,
                  [] { return EventDetail{.location = CLLocation(0.00005, 12)}; },
                  "Location saved to DB (lat,lng) :  ( 5e-05, 12.0 ), dt : <dt>"},
        EventCase{"Activity", EventType::notAutomotiveActivityDetected,
                  [] { return EventDetail{.activity = "walking"}; },
                  "DidUpdateLocations function detected a non-driving activity which is : walking"},
        EventCase{"Battery", EventType::tripStarted, [] { return EventDetail{.includeBatteryState = true}; },
                  "Trip started with battery Percentage = 50.0%", 0.5f},
        EventCase{"BatteryUnknown", EventType::tripStopped,
                  [] { return EventDetail{.includeBatteryState = true}; },
                  "Trip stopped with battery Percentage = -100.0%", std::nullopt},
        EventCase{"ErrorMessageWinsOverLocation", EventType::error,
                  [] { return EventDetail{.errorMessage = "boom", .location = CLLocation(1, 2)}; },
                  "Error occured with description :  boom"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vyn::test
