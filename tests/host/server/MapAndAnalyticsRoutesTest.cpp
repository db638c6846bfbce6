/*
 * Tests the geocoding and analytics batch routes in two ways: through the map and analytics
 * clients themselves, and with plain HTTP requests. A client is pointed at the fixture's server by
 * VYN_MAPS_BASE_URL or by apiHost, and the main run loop then turns until its callback has run or
 * its queue is empty. Both clients keep state that outlives a test, so the fixture resets it
 * afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "RunningServer.hpp"
#include "ServerClient.hpp"
#include "analytics/SEGAnalytics.hpp"
#include "dispatch/RunLoop.hpp"
#include "maps/GMSGeocoder.hpp"
#include "maps/GMSServices.hpp"
#include "support/TemporaryDirectory.hpp"

namespace vyn::test {
namespace {

class MapAndAnalyticsRoutesTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server_.started); }

    void TearDown() override {
        // The environment belongs to the whole process, and the address in it names a server that
        // is destroyed with this fixture. Left set, it would send later map requests to a port
        // where nothing answers.
        unsetenv("VYN_MAPS_BASE_URL");
        GMSServices::resetForTesting();
        SEGAnalytics::resetForTesting();
    }

    RunningServer server_;
    ServerClient client_{server_};
};

// The map kit's own geocoder, pointed at the stand-in, reads the address it makes up.
TEST_F(MapAndAnalyticsRoutesTest, MapKitGeocoderReadsAnAddressForTheCoordinates) {
    // The last argument makes setenv replace a value that is already set.
    setenv("VYN_MAPS_BASE_URL", server_.baseUrl().c_str(), 1);
    GMSServices::resetForTesting();
    ASSERT_TRUE(GMSServices::provideAPIKey("test-maps-key"));

    std::optional<GMSAddress> address;
    // Kept apart from address so that an answer without a response still ends the wait and then
    // fails on the missing address, not on a timeout.
    bool answered = false;
    GMSGeocoder().reverseGeocodeCoordinate({12.9352, 77.6245}, [&](auto response, auto error) {
        answered = true;
        EXPECT_FALSE(error);
        if (response) {
            address = response->firstResult();
        }
    });
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return answered; }));

    ASSERT_TRUE(address);
    EXPECT_NEAR(address->coordinate.latitude, 12.9352, 1e-9);
    EXPECT_EQ(address->locality, "Vyn Test City");
    ASSERT_TRUE(address->thoroughfare);
    ASSERT_TRUE(address->lines);
    // The street name has to appear inside the first address line, so the two fields agree with
    // each other.
    EXPECT_NE(address->lines->front().find(*address->thoroughfare), std::string::npos);
}

TEST_F(MapAndAnalyticsRoutesTest, GeocodingNeedsAKeyAndACoordinate) {
    // Every case is answered with HTTP 200; the outcome is in the status field of the body. The
    // invalid ones are a single number, words in place of numbers, and a latitude of 91, which
    // lies beyond the pole at 90.
    const std::pair<const char*, const char*> cases[] = {
        {"/maps/api/geocode/json?latlng=12.9,77.6&key=k", "OK"},
        {"/maps/api/geocode/json?latlng=12.9,77.6", "REQUEST_DENIED"},
        {"/maps/api/geocode/json?latlng=12.9&key=k", "INVALID_REQUEST"},
        {"/maps/api/geocode/json?latlng=north,east&key=k", "INVALID_REQUEST"},
        {"/maps/api/geocode/json?latlng=91,0&key=k", "INVALID_REQUEST"},
    };
    for (const auto& [path, status] : cases) {
        SCOPED_TRACE(path);
        const auto reply = client_.get(path);
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(reply.body["status"], status);
    }
    // Nearby points share the made-up address; it is the same every time.
    EXPECT_EQ(client_.get("/maps/api/geocode/json?latlng=12.93521,77.62451&key=k")
                  .body["results"][0]["formatted_address"],
              client_.get("/maps/api/geocode/json?latlng=12.93522,77.62452&key=k")
                  .body["results"][0]["formatted_address"]);
}

// The analytics client, pointed at the stand-in, delivers its batch there.
TEST_F(MapAndAnalyticsRoutesTest, AnalyticsClientBatchesArriveAndAreRecorded) {
    TemporaryDirectory directory;
    auto configuration = SEGAnalyticsConfiguration::configurationWithWriteKey("test-write-key");
    configuration.apiHost = server_.baseUrl();
    // The queue file lies in a directory of its own, so events queued elsewhere do not affect the
    // count.
    configuration.queueFile = directory.path() / "queue.jsonl";
    SEGAnalytics::setupWithConfiguration(configuration);
    const auto analytics = SEGAnalytics::sharedAnalytics();
    analytics->track("log", NotificationValue::Dictionary{{"tag", "trip"}}, std::nullopt);
    analytics->track("log", NotificationValue::Dictionary{{"tag", "upload"}}, std::nullopt);
    analytics->flush();

    // An empty queue is the sign that the batch was delivered, so the server's events are read
    // only after this wait.
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return analytics->queuedEventCount() == 0; }));

    const auto events = server_.analyticsEvents();
    ASSERT_EQ(events.size(), 2u);
    // The server hands back each event as JSON text, so it is parsed before its fields are
    // compared.
    const auto first = nlohmann::json::parse(events[0]);
    EXPECT_EQ(first["event"], "log");
    EXPECT_EQ(first["properties"]["tag"], "trip");
}

TEST_F(MapAndAnalyticsRoutesTest, AnalyticsBatchNeedsAWriteKeyAndABatch) {
    httplib::Client http("127.0.0.1", server_.port());
    const std::string batch = R"({"batch":[{"type":"track","event":"log"}]})";

    EXPECT_EQ(http.Post("/batch", batch, "application/json")->status, 401);
    // The write key travels as the user name of basic authentication, with an empty password. The
    // post before this line has none and gets 401; the next has a key but no batch and gets 400.
    http.set_basic_auth("key", "");
    EXPECT_EQ(http.Post("/batch", R"({"sentAt":"now"})", "application/json")->status, 400);
    EXPECT_EQ(http.Post("/batch", batch, "application/json")->status, 200);
    // Of the three posts only the last was accepted, so a refused batch leaves nothing behind.
    EXPECT_EQ(server_.analyticsEvents().size(), 1u);
}

// With a sink the events go there as they arrive, in order, and the server keeps none of them.
TEST_F(MapAndAnalyticsRoutesTest, AnalyticsSinkTakesEveryEventInsteadOfTheServer) {
    // The sink refers to this vector, so it is declared before the server and outlives it.
    std::vector<std::string> sunk;
    ServerSettings settings;
    settings.analyticsSink = [&](const nlohmann::ordered_json& event) {
        sunk.push_back(event.value("event", ""));
    };
    // A second server is needed because the sink is part of the settings, which are passed at
    // construction, and the fixture's server is already running without one.
    RunningServer server(std::move(settings));
    ASSERT_TRUE(server.started);
    httplib::Client http("127.0.0.1", server.port());
    http.set_basic_auth("key", "");

    ASSERT_EQ(http.Post("/batch", R"({"batch":[{"event":"first"},{"event":"second"}]})", "application/json")
                  ->status,
              200);
    ASSERT_EQ(http.Post("/batch", R"({"batch":[{"event":"third"}]})", "application/json")->status, 200);

    // Two posts feed the sink, so this checks the order inside a batch and from one batch to the
    // next.
    EXPECT_EQ(sunk, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_TRUE(server.analyticsEvents().empty());
}

}  // namespace
}  // namespace vyn::test
