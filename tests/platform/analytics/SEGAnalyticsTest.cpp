/*
 * Drives the shared analytics client against a loopback HTTP server and inspects the batches that
 * arrive there. A test sets the client up with a configuration pointing at that server, tracks
 * events and turns the main run loop until the queue or the server reaches the expected state. The
 * client and the clock are shared by the whole process, so TearDown() puts both back.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "analytics/SEGAnalytics.hpp"
#include "dispatch/Clock.hpp"
#include "dispatch/RunLoop.hpp"
#include "foundation/AtomicFile.hpp"
#include "foundation/Base64.hpp"
#include "json/JsonDocument.hpp"
#include "support/LoopbackServer.hpp"
#include "support/TemporaryDirectory.hpp"

namespace vyn {
namespace {

using test::LoopbackReply;
using test::LoopbackServer;

constexpr auto kTimeout = std::chrono::seconds(10);

class SEGAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override { server.on("POST", "/v1/batch", LoopbackReply::json(R"({"success":true})")); }

    void TearDown() override {
        SEGAnalytics::resetForTesting();
        Clock::install(nullptr);
    }

    SEGAnalyticsConfiguration configuration(unsigned flushAt = 20) const {
        auto config = SEGAnalyticsConfiguration::configurationWithWriteKey("test-write-key");
        config.apiHost = server.url("/v1");
        config.flushAt = flushAt;
        // Lies in the test's own directory, so no test finds events another one left queued.
        config.queueFile = directory.path() / "queue.jsonl";
        return config;
    }

    static std::shared_ptr<SEGAnalytics> client() { return SEGAnalytics::sharedAnalytics(); }

    // Numbering starts at e0 on each call, so track(19) followed by track(1) queues two events
    // named e0.
    static void track(int count) {
        for (int i = 0; i < count; ++i) {
            client()->track("e" + std::to_string(i), NotificationValue::Dictionary{{"n", i}}, std::nullopt);
        }
    }

    // The events of a received batch.
    static std::size_t batchSize(const test::RecordedRequest& request) {
        // A body that does not parse fails the test and counts as 0 events instead of being
        // dereferenced.
        auto document = JsonDocument::parse(request.body);
        EXPECT_TRUE(document);
        const auto* batch = document ? document->root().find("batch") : nullptr;
        return batch != nullptr ? batch->elements().size() : 0;
    }

    test::TemporaryDirectory directory;
    LoopbackServer server;
};

TEST_F(SEGAnalyticsTest, NothingExistsBeforeSetUp) {
    EXPECT_EQ(SEGAnalytics::sharedAnalytics(), nullptr);
}

TEST_F(SEGAnalyticsTest, TheTwentiethEventSendsOneBatchWithTheWriteKeyAsBasicUser) {
    SEGAnalytics::setupWithConfiguration(configuration());
    track(19);
    // Gives a batch sent too early the chance to arrive before the count is checked.
    EXPECT_TRUE(RunLoop::main().runUntilIdle(kTimeout));
    EXPECT_EQ(server.requestCount(), 0U);

    track(1);
    EXPECT_TRUE(RunLoop::main().runUntil([&] { return client()->queuedEventCount() == 0; }, kTimeout));
    ASSERT_EQ(server.requestCount(), 1U);
    const auto request = *server.lastRequest();
    // Basic authentication encodes user and password joined by a colon; the key is the user and
    // the password is empty, hence the colon at the end.
    EXPECT_EQ(request.header("Authorization"), "Basic " + Base64::encode(std::string("test-write-key:")));
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    EXPECT_EQ(batchSize(request), 20U);
    EXPECT_THAT(request.body, ::testing::HasSubstr(R"("type":"track","event":"e0","properties":{"n":0})"));
}

TEST_F(SEGAnalyticsTest, TheTimerFlushesWhatIsQueuedEveryInterval) {
    // Installed before the client is set up, so that its timer runs on virtual time and the test
    // need not wait for real seconds.
    auto clock = VirtualClock::install(Clock::time_point(std::chrono::hours(24 * 365 * 50)));
    SEGAnalytics::setupWithConfiguration(configuration());
    track(2);
    // Two events are far below the 20 that trigger a batch, so only the timer can send them.
    // Nothing may go out by second 29, and the batch must be on its way by second 31.
    EXPECT_TRUE(RunLoop::main().runFor(std::chrono::seconds(29), kTimeout));
    EXPECT_EQ(server.requestCount(), 0U);
    EXPECT_TRUE(RunLoop::main().runFor(std::chrono::seconds(2), kTimeout));
    EXPECT_TRUE(RunLoop::main().runUntil([&] { return client()->queuedEventCount() == 0; }, kTimeout));
    ASSERT_EQ(server.requestCount(), 1U);
    EXPECT_EQ(batchSize(*server.lastRequest()), 2U);
}

TEST_F(SEGAnalyticsTest, AFailedBatchStaysQueuedForTheNextFlush) {
    server.on("POST", "/v1/batch", LoopbackReply::json("{}", 503));
    SEGAnalytics::setupWithConfiguration(configuration());
    track(20);
    // The server counts the request before the client has dealt with the reply, so the count alone
    // would let the next check run while the flush is still under way.
    EXPECT_TRUE(RunLoop::main().runUntil(
        [&] { return server.requestCount() == 1 && !client()->isFlushing(); }, kTimeout));
    EXPECT_EQ(client()->queuedEventCount(), 20U);

    server.on("POST", "/v1/batch", LoopbackReply::json("{}"));
    client()->flush();
    EXPECT_TRUE(RunLoop::main().runUntil([&] { return client()->queuedEventCount() == 0; }, kTimeout));
    // The second request must carry the same 20 events as the refused first one.
    EXPECT_EQ(batchSize(server.requests().at(1)), 20U);
}

TEST_F(SEGAnalyticsTest, AFullQueueDropsItsOldestEventAndTheQueueSurvivesARestart) {
    // A threshold of 100 keeps the five events from being sent before the restart.
    auto config = configuration(100);
    config.maxQueueSize = 3;
    SEGAnalytics::setupWithConfiguration(config);
    track(5);
    // Of e0 to e4 the oldest two are dropped, which leaves e2, e3 and e4.
    EXPECT_EQ(client()->queuedEventCount(), 3U);

    // Discards the client but not the queue file, so the next client can have its three events
    // only from there.
    SEGAnalytics::resetForTesting();
    SEGAnalytics::setupWithConfiguration(config);
    EXPECT_EQ(client()->queuedEventCount(), 3U);
    client()->flush();
    EXPECT_TRUE(RunLoop::main().runUntil([&] { return client()->queuedEventCount() == 0; }, kTimeout));
    const auto body = server.lastRequest()->body;
    EXPECT_THAT(body, ::testing::Not(::testing::HasSubstr(R"("event":"e1")")));
    EXPECT_THAT(body, ::testing::HasSubstr(R"("event":"e2")"));
    EXPECT_THAT(body, ::testing::HasSubstr(R"("event":"e4")"));
}

}  // namespace
}  // namespace vyn
