/*
 * Follows analytics events from SegmentUtil and Segments through the SEGAnalytics client to a
 * loopback HTTP server, and checks the JSON that arrives. The fixture sets the host and write key
 * as environment variables, which have to be in place before setUpSDK is called. An event first
 * gets its ids added to the map, then waits in a queue kept on disk, and leaves when the client
 * flushes. The client is shared by the process, so it is reset after each test.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "Platform.hpp"
#include "VYNStorage.hpp"
#include "analytics/SEGAnalytics.hpp"
#include "analytics/SegmentUtil.hpp"
#include "analytics/VYNLogSegments.hpp"
#include "analytics/core/Segments.hpp"
#include "dispatch/RunLoop.hpp"
#include "foundation/SandboxPaths.hpp"
#include "json/JsonDocument.hpp"
#include "support/LoopbackServer.hpp"

namespace vyn {
namespace {

using test::LoopbackReply;
using test::LoopbackServer;

// An upper limit for waiting; runs that succeed end as soon as their condition holds.
constexpr auto kTimeout = std::chrono::seconds(10);

class SegmentUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.on("POST", "/v1/batch", LoopbackReply::json("{}"));
        setenv("VYN_ANALYTICS_API_HOST", server.url("/v1").c_str(), 1);
        setenv("VYN_ANALYTICS_WRITE_KEY", "ios-write-key-0123456789", 1);
        // Each test starts with an empty analytics queue.
        std::filesystem::remove(SandboxPaths::applicationSupportDirectory() / "analytics" / "queue.jsonl");
        VYNStorage storage;
        // The ids persist in the store, so they are emptied here to keep those of an earlier test
        // out of the events.
        storage.setTripSessionId("");
        storage.setUserId("");
    }

    void TearDown() override {
        SEGAnalytics::resetForTesting();
        unsetenv("VYN_ANALYTICS_WRITE_KEY");
        unsetenv("VYN_ANALYTICS_API_HOST");
    }

    // Sends what the client has queued and returns the properties of the first event of the batch as text.
    std::string sentProperties(std::string_view key) {
        SEGAnalytics::sharedAnalytics()->flush();
        // Sending needs the run loop, and an empty queue is the sign that the batch was delivered;
        // only then is the last request worth reading.
        EXPECT_TRUE(RunLoop::main().runUntil(
            [&] { return SEGAnalytics::sharedAnalytics()->queuedEventCount() == 0; }, kTimeout));
        auto document = JsonDocument::parse(server.lastRequest()->body);
        const auto* properties = document->root().find("batch")->elements()[0].find("properties");
        const auto* value = properties != nullptr ? properties->find(key) : nullptr;
        // The marker keeps a property that is absent apart from one that was sent as empty text.
        return value != nullptr ? std::string(value->text()) : "<missing>";
    }

    LoopbackServer server;
};

TEST_F(SegmentUtilTest, WithoutAWriteKeyNothingIsSetUpAndEventsAreSkipped) {
    // Takes back the key set by the fixture, so that setUpSDK finds none and creates no client.
    unsetenv("VYN_ANALYTICS_WRITE_KEY");
    SegmentUtil::setUpSDK();
    EXPECT_EQ(SEGAnalytics::sharedAnalytics(), nullptr);
    auto event = VYNLogSegments::shared().createEventDictionary("t", "tag", "message");
    SegmentUtil::getInstance().sendEvent(SegmentUtil::SegmentsCategory::LOG, event);
    EXPECT_TRUE(RunLoop::main().runUntilIdle(kTimeout));
    EXPECT_EQ(server.requestCount(), 0U);
    EXPECT_TRUE(event.contains("deviceId"));  // the map is still filled in
}

TEST_F(SegmentUtilTest, SetUpTwiceConfiguresTheSameFlushPolicy) {
    SegmentUtil::setUpSDK();
    const auto first = SEGAnalytics::sharedAnalytics();
    ASSERT_NE(first, nullptr);
    SegmentUtil::setUpSDK();
    // The second call keeps the existing client, so its queue and settings carry on.
    EXPECT_EQ(SEGAnalytics::sharedAnalytics(), first);
    const auto& configuration = first->configuration();
    EXPECT_EQ(configuration.writeKey, "ios-write-key-0123456789");
    EXPECT_EQ(configuration.flushAt, 20U);
    EXPECT_EQ(configuration.flushInterval, 30.0);
    EXPECT_FALSE(configuration.trackApplicationLifecycleEvents);
    EXPECT_FALSE(configuration.trackDeepLinks);
}

TEST_F(SegmentUtilTest, AnEventCarriesTheDeviceTripAndUserIdsAsTexts) {
    SegmentUtil::setUpSDK();
    VYNStorage().setUserId("user-7");
    auto event = VYNLogSegments::shared().createEventDictionary("2024-01-01", "Home", "loaded");
    // Sending overwrites this value with "user-7" but keeps its place in the map, which is why
    // userId comes before deviceId and tripId in the order checked below.
    event.set("userId", "stale");
    SegmentUtil::getInstance().sendEvent(SegmentUtil::SegmentsCategory::LOG, event);

    std::vector<std::string> keys;
    for (const auto& [key, value] : event) {
        keys.push_back(key);
    }
    EXPECT_THAT(keys, ::testing::ElementsAre("message", "tag", "timestamp", "userId", "deviceId", "tripId"));
    EXPECT_EQ(*event.find("userId")->stringValue(), "user-7");
    // With no trip running the id is sent as empty text and is not left out.
    EXPECT_EQ(*event.find("tripId")->stringValue(), "");
    EXPECT_EQ(*event.find("deviceId")->stringValue(), Platform().deviceId);
    EXPECT_EQ(sentProperties("userId"), "user-7");
    EXPECT_THAT(server.lastRequest()->body, ::testing::HasSubstr(R"("event":"log")"));
    // Without options the batch has no context entry at all, not even an empty one.
    EXPECT_THAT(server.lastRequest()->body, ::testing::Not(::testing::HasSubstr(R"("context")")));
}

TEST_F(SegmentUtilTest, TrackOptionsReachTheClientAsItsContext) {
    SegmentUtil::setUpSDK();
    Segments::shared().track("x", std::nullopt, NotificationValue::Dictionary{{"screen", "home"}});
    // Called just to flush and wait. The event was tracked without properties, so the lookup
    // yields the marker, which is ignored.
    sentProperties("none");
    EXPECT_THAT(server.lastRequest()->body, ::testing::HasSubstr(R"("context":{"screen":"home"})"));
}

}  // namespace
}  // namespace vyn
