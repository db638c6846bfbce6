/*
 * Checks that a fault added to a running server changes the replies of the one route it names, and
 * acts as often as it is told to. Most tests upload single points and then count what the server
 * stored, which shows whether a fault struck instead of the upload's handling or only cost the
 * reply.
 */
#include "server/RouteFault.hpp"

#include <gtest/gtest.h>

#include <chrono>

#include "RunningServer.hpp"
#include "ServerClient.hpp"
#include "TestDrive.hpp"

namespace vyn::test {
namespace {

class RouteFaultTest : public testing::Test {
protected:
    void SetUp() override {
        // Comes first because a failed assertion leaves SetUp, so no login is tried on a server
        // that is not running.
        ASSERT_TRUE(server_.started);
        token_ = client_.login(server_);
    }

    // An upload of one point at `time`.
    ServerClient::Reply upload(std::int64_t time) {
        // Each upload goes to the same trip, so storedPoints needs to look only at the first trip,
        // and the time tells the points apart.
        return client_.post("/trips", uploadBody("trip-1", {{time, 12.9, 77.6}}), token_);
    }

    std::size_t storedPoints() {
        const auto trips = server_.trips();
        return trips.empty() ? 0 : trips.front().locations.size();
    }

    RunningServer server_;
    ServerClient client_{server_};
    std::string token_;
};

TEST_F(RouteFaultTest, StatusFaultRefusesEveryNthRequestOfItsRouteAndStoresNothing) {
    server_.addFault("POST /trips", RouteFault{.status = 503, .every = 3});

    std::vector<int> statuses;
    for (std::int64_t time = 1; time <= 6; ++time) {
        const auto reply = upload(time * 1000);
        statuses.push_back(reply.status);
        if (reply.status == 503) {
            EXPECT_FALSE(reply.body["msg"].get<std::string>().empty());
        }
    }

    // With every = 3 the third and sixth of the six uploads are refused, which leaves 4 points
    // stored.
    EXPECT_EQ(statuses, (std::vector<int>{200, 200, 503, 200, 200, 503}));
    EXPECT_EQ(storedPoints(), 4u);
    EXPECT_EQ(client_.get("/trips", token_).status, 200) << "other routes are untouched";
}

TEST_F(RouteFaultTest, DroppedConnectionLosesTheReplyButKeepsTheUpload) {
    server_.addFault("POST /trips", RouteFault{.dropConnection = true, .times = 1});

    EXPECT_FALSE(upload(1000).arrived);
    EXPECT_EQ(storedPoints(), 1u);
    // A request whose reply was dropped is still logged, with 0 as its status.
    EXPECT_EQ(server_.requests().back().status, 0);

    // Sent again, it is acknowledged and still stored once.
    const auto again = upload(1000);
    ASSERT_EQ(again.status, 200);
    EXPECT_EQ(again.body["data"], nlohmann::json::array({1000}));
    EXPECT_EQ(storedPoints(), 1u);
    // Receipts count arrivals per point time: the lost upload and the repeated one make 2,
    // although the point is stored once.
    EXPECT_EQ(server_.trips().front().receipts.at(1000), 2);
}

TEST_F(RouteFaultTest, DelayHoldsTheReplyBack) {
    server_.addFault("GET /home", RouteFault{.delay = std::chrono::milliseconds(300), .times = 1});

    const auto started = std::chrono::steady_clock::now();
    const auto delayed = client_.get("/home", token_);
    const auto waited = std::chrono::steady_clock::now() - started;

    EXPECT_EQ(delayed.status, 200);
    // Only a lower bound is checked, since the request itself adds a varying time to the delay.
    EXPECT_GE(waited, std::chrono::milliseconds(300));
}

TEST_F(RouteFaultTest, FaultsActOnlyTheirNumberOfTimesAndCanBeCleared) {
    server_.addFault("POST /trips", RouteFault{.status = 500, .times = 2});
    EXPECT_EQ(upload(1000).status, 500);
    EXPECT_EQ(upload(2000).status, 500);
    EXPECT_EQ(upload(3000).status, 200);

    // Without a times value the fault is ended by clearFaults. Of the five uploads only those at
    // 3000 and 5000 are stored.
    server_.addFault("POST /trips", RouteFault{.status = 500});
    EXPECT_EQ(upload(4000).status, 500);
    server_.clearFaults();
    EXPECT_EQ(upload(5000).status, 200);
    EXPECT_EQ(storedPoints(), 2u);
}

}  // namespace
}  // namespace vyn::test
