/*
 * Runs a ScoringServer inside the test process and talks to it over HTTP on loopback, checking
 * both the replies and what the server holds afterwards. The fixture starts a server and logs a
 * driver in before each test, so the bodies begin with a valid token. Most tests upload points
 * through POST /trips and then read the results back from the list, alerts and home routes, or
 * look at the stored trips directly. The rest cover logins, settings and bodies that must be
 * refused without leaving anything stored.
 */
#include "server/ScoringServer.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "RunningServer.hpp"
#include "ServerClient.hpp"
#include "TestDrive.hpp"
#include "server/ScoringRules.hpp"

namespace vyn::test {
namespace {

using Json = nlohmann::json;

// GoogleTest builds a new fixture object for each test, so every test has its own server, client
// and session and may reuse ids such as trip-1.
class ScoringServerTest : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test works with a
        // server that did not start or with an empty token.
        ASSERT_TRUE(server_.started);
        token_ = client_.login(server_);
        ASSERT_FALSE(token_.empty());
    }

    const StoredTrip* storedTrip(const std::vector<StoredTrip>& trips, const std::string& id) {
        const auto found =
            std::find_if(trips.begin(), trips.end(), [&](const StoredTrip& trip) { return trip.id == id; });
        return found == trips.end() ? nullptr : &*found;
    }

    // Must stay declared before client_, whose initializer reads the port from it. Members are
    // destroyed in reverse order, so the client also goes before the server.
    RunningServer server_;
    ServerClient client_{server_};
    std::string token_;
};

using GpsStates = std::vector<std::pair<std::int64_t, bool>>;

// Copies the state changes in the order they are stored into plain pairs, so that a test can
// compare them with a literal list, including two changes at one time.
GpsStates gpsStatesOf(const StoredTrip& trip) {
    return {trip.gpsStates.begin(), trip.gpsStates.end()};
}

// 20 s at 60 km/h, 30 s at 110, back to 60, a hard brake to 10 and 10 s at 10 km/h.
std::vector<TrackPoint> driveWithTwoAlerts() {
    // The two 10 s ramps change by 5 km/h a second, too gently for an alert, so what remains is
    // one over-speeding stretch followed by one hard brake. One point a second over 102 s gives
    // 103 points.
    return testDrive(joined({steady(60, 20), ramp(60, 110, 10), steady(110, 30), ramp(110, 60, 10),
                             steady(60, 20), ramp(60, 10, 2), steady(10, 10)}));
}

TEST_F(ScoringServerTest, ValidMerchantPairLogsTheDriverInWithAFreshToken) {
    const auto reply = client_.post("/v4/users/login/validate_merchant_user_token",
                                    {{"body", ""},
                                     {"merchant_id", server_.settings().merchantId},
                                     {"merchant_user_token", server_.settings().merchantUserToken}});

    ASSERT_EQ(reply.status, 200);
    const auto& user = reply.body["user"];
    EXPECT_EQ(reply.body["status"], 1);
    EXPECT_EQ(user["phone_verified"], true);
    EXPECT_EQ(user["phone_e164"]["number"], server_.settings().driverPhone);
    EXPECT_EQ(user["phone_e164"]["prefix"], "+91");
    EXPECT_FALSE(user["user_uuid"].get<std::string>().empty());
    // SetUp has already logged in once with the same pair. A second login must give a different
    // token and leave the first one working, as the two requests below show.
    EXPECT_NE(user["auth_token"], token_);
    EXPECT_EQ(client_.get("/trips", user["auth_token"]).status, 200);
    EXPECT_EQ(client_.get("/trips", token_).status, 200);
}

TEST_F(ScoringServerTest, MerchantValidationRefusesAnythingButTheConfiguredPair) {
    const auto& settings = server_.settings();
    struct Case {
        const char* name;
        std::string body;
        int status;
    };
    // A body that carries both values but does not match the configured pair is answered 401, even
    // when both are empty. A body that lacks a value or is not JSON is answered 400.
    const Case cases[] = {
        {"wrong token",
         Json{{"body", ""}, {"merchant_id", settings.merchantId}, {"merchant_user_token", "guess"}}.dump(),
         401},
        {"wrong merchant",
         Json{{"body", ""}, {"merchant_id", "other"}, {"merchant_user_token", settings.merchantUserToken}}
             .dump(),
         401},
        {"empty pair", Json{{"body", ""}, {"merchant_id", ""}, {"merchant_user_token", ""}}.dump(), 401},
        {"token missing", Json{{"body", ""}, {"merchant_id", settings.merchantId}}.dump(), 400},
        {"not JSON", "merchant_id=vyn", 400},
    };
    for (const auto& [name, body, status] : cases) {
        SCOPED_TRACE(name);
        // Sent as text, because the last case is not JSON and could not go through post.
        const auto reply = client_.postText("/v4/users/login/validate_merchant_user_token", body);
        EXPECT_EQ(reply.status, status);
        EXPECT_FALSE(reply.body["msg"].get<std::string>().empty());
        EXPECT_EQ(reply.body["status"], 0);
        EXPECT_FALSE(reply.body.contains("user"));
    }
}

TEST_F(ScoringServerTest, ScoringRoutesTakeAMissingOrUnknownTokenAsAnExpiredLogin) {
    const Json removal{{"body", ""}, {"actual_trip_type", "TRAIN"}};
    // ServerClient sends the auth-token header even for an empty token, so the first round tests
    // an empty header value and the second a token that no login gave out.
    for (const std::string token : {"", "not-a-session"}) {
        const ServerClient::Reply replies[] = {
            client_.get("/trips", token),
            client_.get("/trips/abc/alerts", token),
            client_.get("/home?version=2", token),
            client_.post("/trips", uploadBody("abc", testDrive(steady(30, 3))), token),
            client_.get("/vehicles", token),
            client_.post("/vehicles", {{"body", ""}}, token),
            client_.remove("/trips/abc", removal, token),
            client_.get("/settings", token),
            client_.post("/settings", {{"body", ""}}, token),
            client_.post("/trips/stop-current-trip", Json::object(), token),
        };
        for (const auto& reply : replies) {
            EXPECT_EQ(reply.status, 401);
            EXPECT_EQ(reply.body["error_code"], "1018");
        }
    }
    // The loop also posted a readable trip, which must not have been stored.
    EXPECT_TRUE(server_.trips().empty());
    // This route answers without a token, which shows that the refusals above come from the
    // session check and not from a server that refuses everything.
    EXPECT_EQ(client_.get("/v4/phone_countries").status, 200);
}

TEST_F(ScoringServerTest, UploadIsAcknowledgedByEveryTimeStampItCarriedAndStoredOnce) {
    const auto points = testDrive(steady(40, 3), 1'700'000'001'000);
    auto body = uploadBody("trip-1", points, 1'700'000'000'000);
    // The change gets a time of its own, between the trip start and the first point, so that its
    // acknowledgement can be told from theirs.
    body["trips"][0]["gps_state_change"] = {{{"time", 1'700'000'000'500}, {"state", false}}};

    // The second round sends the identical body again, as a phone would after losing the reply. It
    // must get the same full acknowledgement, or the phone would go on sending.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        const auto reply = client_.post("/trips", body, token_);
        ASSERT_EQ(reply.status, 200);
        auto acknowledged = reply.body["data"].get<std::vector<std::int64_t>>();
        // Sorted first, so the test does not depend on the order in which the server lists the
        // times. The six are the trip start, the state change and the four points.
        std::sort(acknowledged.begin(), acknowledged.end());
        EXPECT_EQ(acknowledged,
                  (std::vector<std::int64_t>{1'700'000'000'000, 1'700'000'000'500, 1'700'000'001'000,
                                             1'700'000'002'000, 1'700'000'003'000, 1'700'000'004'000}));
    }
    const auto trips = server_.trips();
    ASSERT_EQ(trips.size(), 1u);
    EXPECT_EQ(trips[0].locations.size(), 4u);
    EXPECT_EQ(trips[0].startTime, 1'700'000'000'000);
    EXPECT_EQ(gpsStatesOf(trips[0]), (GpsStates{{1'700'000'000'500, false}}));
    // Receipts count arrivals, so they show both uploads although the points were stored once.
    for (const auto& [time, count] : trips[0].receipts) {
        EXPECT_EQ(count, 2) << time;
    }
}

TEST_F(ScoringServerTest,
       EveryAcknowledgedPointIsKeptThoughAnotherHasItsTimeAndAnUploadSentAgainAddsNothing) {
    constexpr std::int64_t kStart = 1'700'000'001'000;
    const auto before = testDrive(steady(40, 3), kStart);
    // The phone's clock was set back: the drive goes on at times it has sent already, somewhere else.
    auto after = before;
    for (auto& point : after) {
        // 0.01 degrees of latitude is a bit more than 1 km, so these points share their times with
        // the first drive but not their places. A store keyed by time alone would lose one of the
        // two drives.
        point.lat += 0.01;
    }
    auto afterBody = uploadBody("trip-1", after);
    afterBody["trips"][0]["gps_state_change"] = {{{"time", kStart}, {"state", false}},
                                                 {{"time", kStart}, {"state", true}}};
    // A fix the phone stored twice in one millisecond.
    const TrackPoint twice{kStart, 13.0, 77.6};
    // Each repeated body stands for a retry. The upload named twice is the hard case: two
    // identical points in one body are both kept, yet the same body sent again must not make them
    // four.
    const std::pair<const char*, Json> uploads[] = {
        {"before", uploadBody("trip-1", before)},
        {"after", afterBody},
        {"after, its reply lost", afterBody},
        {"twice", uploadBody("trip-1", {twice, twice})},
        {"twice, its reply lost", uploadBody("trip-1", {twice, twice})},
    };
    std::size_t acknowledged = 0;
    for (const auto& [what, body] : uploads) {
        const auto reply = client_.post("/trips", body, token_);
        ASSERT_EQ(reply.status, 200) << what;
        acknowledged += reply.body["data"].size();
    }
    // Four points, then twice four points with two state changes, then twice two points.
    // Acknowledgements are counted per item sent, so items that share a time are not merged.
    EXPECT_EQ(acknowledged, 4u + 6u + 6u + 2u + 2u);

    const auto trips = server_.trips();
    ASSERT_EQ(trips.size(), 1u);
    const auto route = trips[0].route();
    // 4 from the first drive, 4 from the shifted one and 2 from the doubled fix; the two retries
    // add none.
    ASSERT_EQ(route.size(), 10u);
    // Those of one time in the order they came.
    const std::vector<std::pair<double, double>> atStart{{before[0].lat, before[0].lng},
                                                         {after[0].lat, after[0].lng},
                                                         {twice.lat, twice.lng},
                                                         {twice.lat, twice.lng}};
    std::vector<std::pair<double, double>> heldAtStart;
    for (const auto& point : route) {
        if (point.time == kStart) {
            heldAtStart.emplace_back(point.lat, point.lng);
        }
    }
    EXPECT_EQ(heldAtStart, atStart);
    EXPECT_EQ(gpsStatesOf(trips[0]), (GpsStates{{kStart, false}, {kStart, true}}));
    // The comparison is strictly less, so points with equal times count as sorted.
    EXPECT_TRUE(std::is_sorted(route.begin(), route.end(),
                               [](const TrackPoint& a, const TrackPoint& b) { return a.time < b.time; }));
}

TEST_F(ScoringServerTest, UploadThatCannotBeReadIsRefusedWholeAndStoresNothing) {
    const auto good = uploadBody("trip-1", testDrive(steady(40, 3)));
    auto noId = good;
    noId["trips"][0].erase("id");
    auto textTime = good;
    textTime["trips"][0]["events"][1]["time"] = "soon";
    auto secondTripBroken = good;
    // The first trip in this body is valid. It must not be stored either, so the whole body has to
    // be checked before anything is kept.
    secondTripBroken["trips"].push_back({{"id", 7}});
    auto timeOutOfRange = good;
    // This value fits an unsigned 64-bit number but not a signed one; a plain cast would turn it
    // into -1 and pass it off as a time.
    timeOutOfRange["trips"][0]["events"][1]["time"] = std::numeric_limits<std::uint64_t>::max();
    const std::pair<const char*, std::string> cases[] = {
        {"no trips", Json{{"body", ""}}.dump()},
        {"trips not a list", Json{{"body", ""}, {"trips", "all"}}.dump()},
        {"trip without id", noId.dump()},
        {"time as text", textTime.dump()},
        {"second trip broken", secondTripBroken.dump()},
        {"time beyond the signed range", timeOutOfRange.dump()},
        {"not JSON", "{\"body\":"},
    };
    for (const auto& [name, body] : cases) {
        SCOPED_TRACE(name);
        const auto reply = client_.postText("/trips", body, token_);
        EXPECT_EQ(reply.status, 400);
        EXPECT_FALSE(reply.body["msg"].get<std::string>().empty());
    }
    EXPECT_TRUE(server_.trips().empty());
}

TEST_F(ScoringServerTest, AnotherDriversTripCannotBeAddedTo) {
    ASSERT_EQ(client_.post("/trips", uploadBody("trip-1", testDrive(steady(40, 3))), token_).status, 200);
    // Signing up opens a session for a second driver. The plus sign of the phone number is sent as
    // %2B, because a bare plus in a query is read as a space.
    const auto other = client_.get(
        "/v4/users/signup?name=Asha&email=asha%40example.com&phone=%2B919000000001"
        "&password=c2VjcmV0");
    ASSERT_EQ(other.status, 200);
    const auto otherToken = other.body["user"]["auth_token"].get<std::string>();

    // The points start at a different time than the first driver's, so if they were wrongly added
    // the trip would hold eight locations instead of four.
    const auto reply =
        client_.post("/trips", uploadBody("trip-1", testDrive(steady(40, 3), 1'800'000'000'000)), otherToken);

    EXPECT_EQ(reply.status, 409);
    EXPECT_EQ(server_.trips().at(0).locations.size(), 4u);
    EXPECT_TRUE(client_.get("/trips", otherToken).body["data"].empty());
}

TEST_F(ScoringServerTest, TripListAlertsAndHomeAreWorkedOutFromTheUploadedPoints) {
    const auto points = driveWithTwoAlerts();
    // Start and end lie one second outside the points, which shows that the listed times come from
    // the upload and not from the first and last point.
    const auto start = points.front().time - 1000;
    const auto end = points.back().time + 1000;
    // Index 50 falls inside the 110 km/h plateau, which runs from second 30 to second 60. The
    // server has to join both uploads before analysing, or the one over-speeding stretch would be
    // cut in two.
    const std::vector<TrackPoint> firstHalf(points.begin(), points.begin() + 50);
    const std::vector<TrackPoint> secondHalf(points.begin() + 50, points.end());
    // The first upload carries just the start time and the second just the end time, so the trip
    // is complete only once both have arrived.
    ASSERT_EQ(client_.post("/trips", uploadBody("trip-1", firstHalf, start), token_).status, 200);
    ASSERT_EQ(client_.post("/trips", uploadBody("trip-1", secondHalf, std::nullopt, end), token_).status,
              200);
    // The expected values come from the same rules and the server's own limits. This test checks
    // how the server passes results on; the rules themselves are tested in ScoringRulesTest.
    const auto expected = ScoringRules(server_.settings().limits).analyse(points);
    ASSERT_EQ(expected.alerts.size(), 2u);
    const auto category = std::string(ScoringRules::wireName(expected.category));

    const auto list = client_.get("/trips", token_);
    ASSERT_EQ(list.status, 200);
    ASSERT_EQ(list.body["data"].size(), 1u);
    const auto& trip = list.body["data"][0];
    EXPECT_EQ(trip["id"], "trip-1");
    EXPECT_EQ(trip["start_time"], start);
    EXPECT_EQ(trip["end_time"], end);
    EXPECT_EQ(trip["status"], "DONE");
    EXPECT_EQ(trip["is_scored"], true);
    // The trip list carries the score as text, while the home reply below carries it as a number.
    EXPECT_EQ(trip["score"], std::to_string(*expected.score));
    EXPECT_EQ(trip["category"], category);

    const auto alerts = client_.get("/trips/trip-1/alerts", token_);
    ASSERT_EQ(alerts.status, 200);
    EXPECT_EQ(alerts.body["nav_header"], "All Alerts (2)");
    ASSERT_EQ(alerts.body["alerts"].size(), 2u);
    EXPECT_EQ(alerts.body["alerts"][0]["alert_type"], "OVER_SPEEDING");
    EXPECT_EQ(alerts.body["alerts"][0]["severity"], "HIGH");
    EXPECT_FALSE(alerts.body["alerts"][0]["range_route"].get<std::string>().empty());
    EXPECT_EQ(alerts.body["alerts"][1]["alert_type"], "HARD_BRAKING");
    // A brake has no stretch of road to draw, so the key is left out rather than sent empty.
    EXPECT_FALSE(alerts.body["alerts"][1].contains("range_route"));
    EXPECT_FALSE(alerts.body["route"].get<std::string>().empty());
    ASSERT_EQ(alerts.body["alert_types"].size(), 3u);
    for (const auto& type : alerts.body["alert_types"]) {
        EXPECT_EQ(type["is_default"], true);
    }

    const auto home = client_.get("/home?version=2", token_);
    ASSERT_EQ(home.status, 200);
    const auto& score = home.body["trip_score"];
    EXPECT_EQ(score["trip_info"]["id"], "trip-1");
    EXPECT_EQ(score["score"], *expected.score);
    EXPECT_EQ(score["category"], category);
    EXPECT_EQ(score["show_stop_trip_button"], false);
    // Collected into a map so that the order of the entries does not matter. A kind without alerts
    // must still be listed, with a count of 0.
    std::map<std::string, int> counts;
    for (const auto& entry : score["trip_alerts_overview"]) {
        counts[entry["alert_type"].get<std::string>()] = entry["count"].get<int>();
    }
    EXPECT_EQ(counts, (std::map<std::string, int>{
                          {"HARD_ACCELERATION", 0}, {"HARD_BRAKING", 1}, {"OVER_SPEEDING", 1}}));
    ASSERT_EQ(score["rank_scale"].size(), ScoringRules::rankScale().size());
    const auto& lifetime = home.body["lifetime_score"];
    // With a single trip the distance weighting cancels out, so the lifetime score equals the
    // score of that trip.
    EXPECT_EQ(lifetime["score"], *expected.score);
    EXPECT_EQ(lifetime["trips"], "1");
    EXPECT_EQ(lifetime["performance_tips"].size(), 3u);
}

TEST_F(ScoringServerTest, OngoingTripIsListedUnscoredUntilStopped) {
    const auto points = testDrive(steady(50, 30));
    // The upload names a start but no end, which leaves the trip ongoing.
    ASSERT_EQ(client_.post("/trips", uploadBody("trip-1", points, points.front().time - 1000), token_).status,
              200);

    const auto ongoing = client_.get("/trips", token_).body["data"][0];
    EXPECT_EQ(ongoing["status"], "ONGOING");
    EXPECT_EQ(ongoing["is_scored"], false);
    EXPECT_FALSE(ongoing.contains("score"));
    EXPECT_FALSE(client_.get("/home", token_).body.contains("trip_score"));

    const auto stop = client_.post("/trips/stop-current-trip", {{"body", ""}}, token_);
    ASSERT_EQ(stop.status, 200);
    EXPECT_EQ(stop.body["status"], 1);

    const auto stopped = client_.get("/trips", token_).body["data"][0];
    EXPECT_EQ(stopped["status"], "DONE");
    // The stop request names no time, so the trip ends at its last uploaded point.
    EXPECT_EQ(stopped["end_time"], points.back().time);
    EXPECT_EQ(stopped["is_scored"], true);
    EXPECT_EQ(client_.get("/home", token_).body["trip_score"]["trip_info"]["id"], "trip-1");
    // Stopping again with nothing under way is answered with a message.
    EXPECT_EQ(client_.post("/trips/stop-current-trip", {{"body", ""}}, token_).body["msg"],
              "No trip is going on");
}

TEST_F(ScoringServerTest, RemovedTripIsGoneFromListAlertsAndHome) {
    const auto points = testDrive(steady(50, 30));
    ASSERT_EQ(
        client_.post("/trips", uploadBody("trip-1", points, points.front().time, points.back().time), token_)
            .status,
        200);
    ASSERT_EQ(client_.get("/trips", token_).body["data"].size(), 1u);

    const auto removal =
        client_.remove("/trips/trip-1", {{"body", ""}, {"actual_trip_type", "WALK_RUN"}}, token_);

    ASSERT_EQ(removal.status, 200);
    EXPECT_EQ(removal.body["status"], 1);
    EXPECT_TRUE(client_.get("/trips", token_).body["data"].empty());
    EXPECT_EQ(client_.get("/trips/trip-1/alerts", token_).status, 404);
    const auto home = client_.get("/home", token_).body;
    EXPECT_FALSE(home.contains("trip_score"));
    EXPECT_EQ(home["lifetime_score"]["trips"], "0");
    // Removal hides the trip from the driver but keeps the stored record together with the reason
    // given.
    EXPECT_EQ(server_.trips().at(0).removalReason, "WALK_RUN");
    // A trip already removed is treated like an unknown one.
    EXPECT_EQ(
        client_.remove("/trips/trip-1", {{"body", ""}, {"actual_trip_type", "WALK_RUN"}}, token_).status,
        404);
}

TEST_F(ScoringServerTest, RemovalNeedsAKnownReasonAndAKnownTrip) {
    ASSERT_EQ(client_.post("/trips", uploadBody("trip-1", testDrive(steady(50, 5))), token_).status, 200);
    struct Case {
        const char* path;
        Json body;
        int status;
    };
    // Reasons are matched by exact case, so walk_run is refused. A missing or unknown reason gives
    // 400; a valid reason for a trip that does not exist, or for an empty id, gives 404.
    const Case cases[] = {
        {"/trips/trip-1", {{"body", ""}, {"actual_trip_type", "walk_run"}}, 400},
        {"/trips/trip-1", {{"body", ""}}, 400},
        {"/trips/unknown", {{"body", ""}, {"actual_trip_type", "TRAIN"}}, 404},
        {"/trips/", {{"body", ""}, {"actual_trip_type", "TRAIN"}}, 404},
    };
    for (const auto& [path, body, status] : cases) {
        SCOPED_TRACE(path + body.dump());
        EXPECT_EQ(client_.remove(path, body, token_).status, status);
    }
    EXPECT_EQ(client_.get("/trips", token_).body["data"].size(), 1u);
}

TEST_F(ScoringServerTest, SettingsAreReadAndUpdatedAndARefusedUpdateChangesNothing) {
    const auto initial = client_.get("/settings", token_);
    ASSERT_EQ(initial.status, 200);
    ASSERT_EQ(initial.body["vehicle_types"].size(), 3u);
    // The key is absent until the driver has chosen a type.
    EXPECT_FALSE(initial.body.contains("vehicle_type"));

    const Json update{{"body", ""},
                      {"vehicle_type", "SEDAN"},
                      {"brand_and_make", "Tata Nexon"},
                      {"geo_fences",
                       {{{"lat", 12.93}, {"lng", 77.62}, {"address", "Home street"}, {"label", "HOME"}},
                        {{"lat", 12.97}, {"lng", 77.59}, {"label", "WORK"}}}}};
    const auto updated = client_.post("/settings", update, token_);
    ASSERT_EQ(updated.status, 200);
    // The reply to an update is the full settings object, the same as a following read returns.
    EXPECT_EQ(updated.body, client_.get("/settings", token_).body);
    EXPECT_EQ(updated.body["vehicle_type"], "SEDAN");
    EXPECT_EQ(updated.body["brand_and_make"], "Tata Nexon");
    ASSERT_EQ(updated.body["geo_fences"].size(), 2u);
    EXPECT_EQ(updated.body["geo_fences"][0],
              (Json{{"label", "HOME"}, {"lat", 12.93}, {"lng", 77.62}, {"address", "Home street"}}));
    EXPECT_FALSE(updated.body["geo_fences"][1].contains("address"));

    // The brand is acceptable by itself but the fence is not. The comparison with the earlier
    // settings below proves that the brand was not saved before the fence was refused.
    const Json refused{{"body", ""}, {"brand_and_make", "Other"}, {"geo_fences", {{{"label", "GYM"}}}}};
    EXPECT_EQ(client_.post("/settings", refused, token_).status, 400);
    EXPECT_EQ(client_.post("/settings", {{"body", ""}, {"vehicle_type", "sedan"}}, token_).status, 400);
    EXPECT_EQ(client_.get("/settings", token_).body, updated.body);

    // Only what an update names changes.
    const auto partial = client_.post("/settings", {{"body", ""}, {"vehicle_type", "SUV"}}, token_);
    EXPECT_EQ(partial.body["vehicle_type"], "SUV");
    EXPECT_EQ(partial.body["brand_and_make"], "Tata Nexon");
    EXPECT_EQ(partial.body["geo_fences"].size(), 2u);
}

TEST_F(ScoringServerTest, UnknownRouteAnswersTheErrorObject) {
    const auto reply = client_.get("/v5/nothing", token_);
    EXPECT_EQ(reply.status, 404);
    EXPECT_EQ(reply.body["error_code"], "1004");
    // Requests that match no route are recorded too, with the status they were answered.
    EXPECT_EQ(server_.requests().back().status, 404);
}

TEST_F(ScoringServerTest, BodyOverTheLimitIsRefusedAsTooLargeAndStoresNothing) {
    // JSON allows trailing spaces, so the body stays readable and size is the sole reason to
    // refuse it. Padding by the full limit puts the total above it, whatever the upload measures.
    const std::string padding(server_.settings().maxBodyBytes, ' ');
    const auto reply =
        client_.postText("/trips", uploadBody("trip-1", testDrive(steady(40, 3))).dump() + padding, token_);
    EXPECT_EQ(reply.status, 413);
    EXPECT_EQ(reply.body["msg"], "The request body is too large.");
    EXPECT_TRUE(server_.trips().empty());
}

// The JSON library walks its trees a call per level: a body thousands of levels deep is refused unread.
TEST_F(ScoringServerTest, DeeplyNestedBodyIsRefusedAndTheServerGoesOnAnswering) {
    constexpr int kLevels = 100'000;
    std::string nestedObjects;
    for (int level = 0; level < kLevels; ++level) {
        // Opens one object per level; the 1 and the closing braces added below make the text
        // well-formed, so its depth is all that is wrong with it.
        nestedObjects += R"({"a":)";
    }
    nestedObjects += "1" + std::string(kLevels, '}');
    // These lists are never closed, so the text is malformed as well. The reply must still name
    // the depth, which means the depth is checked before the parser runs.
    const std::string openLists(kLevels, '[');
    // Here the nesting sits inside one event of an otherwise ordinary batch.
    const std::string deepEvent = R"({"batch":[)" + openLists + std::string(kLevels, ']') + "]}";
    struct Case {
        const char* method;
        const char* path;
        std::string body;
    };
    const Case cases[] = {
        {"POST", "/trips", openLists},
        {"POST", "/trips", nestedObjects},
        {"POST", "/batch", deepEvent},
        {"POST", "/vehicles", nestedObjects},
        {"POST", "/settings", nestedObjects},
        {"POST", "/v4/users/login/validate_merchant_user_token", nestedObjects},
        {"POST", "/v4/users/send_otp_sms", openLists},
        {"DELETE", "/trips/trip-1", nestedObjects},
    };
    // A client of its own, because the /batch case needs basic authentication as well as the
    // session header that ServerClient sends.
    httplib::Client http("127.0.0.1", server_.port());
    http.set_basic_auth("analytics-key", "");
    const httplib::Headers headers{{"auth-token", token_}};
    for (const auto& [method, path, body] : cases) {
        SCOPED_TRACE(std::string(method) + " " + path + " " + body.substr(0, 12));
        // Wrapped in a string_view to compare the characters; comparing two const char pointers
        // would compare addresses.
        const auto result = std::string_view(method) == "POST"
                                ? http.Post(path, headers, body, "application/json")
                                : http.Delete(path, headers, body, "application/json");
        // A server that ran out of stack would drop the connection, which shows up here as a
        // missing result.
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 400);
        const auto reply = Json::parse(result->body, nullptr, false);
        EXPECT_EQ(reply["error_code"], "1000");
        EXPECT_EQ(reply["msg"], "The body must not nest more than 256 lists and objects inside one another.");
        // Asked after every case, so a failure points to the body that stopped the server from
        // answering.
        EXPECT_EQ(client_.get("/trips", token_).status, 200);
    }
    EXPECT_TRUE(server_.analyticsEvents().empty());
}

}  // namespace
}  // namespace vyn::test
