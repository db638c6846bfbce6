/*
 * Checks what the home view model sends to the server for a trip removal, a stop and a home fetch,
 * and which answer it hands back. A test registers a reply for a method and path, starts the call
 * with a completion that records into an `Answer`, awaits it, and then inspects the request the
 * server kept. The reply must be registered before the call starts. The mock-mode test registers
 * none, because there no request may leave at all.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "HomeCallFixture.hpp"
#include "vyncore/VynCoreTripRemovalReason.hpp"

namespace vyn::test {
namespace {

using ::testing::ElementsAre;

constexpr const char* kDefaultMessage = "Something went wrong. Please try again later.";

// Keeps the order in which the parameters were sent, so a test can compare the order as well as
// the names.
std::vector<std::string> queryNames(const RecordedRequest& request) {
    std::vector<std::string> names;
    for (const auto& [name, value] : request.query) {
        names.push_back(name);
    }
    return names;
}

// Without a '?' the search gives npos and the whole target is returned. Percent-encoding is kept,
// which the test on encoded trip ids depends on.
std::string pathOf(const RecordedRequest& request) {
    return request.target.substr(0, request.target.find('?'));
}

class HomeServerCallsTest : public HomeCallFixture {};

TEST_F(HomeServerCallsTest, ARemovalSendsItsReasonByNameWhateverTheReason) {
    server.on("DELETE", "/trips/abc", LoopbackReply::json("{}"));
    VynCoreVYNHomeVM vm;
    for (const auto& reason : VynCoreTripRemovalReason::values()) {
        SCOPED_TRACE(reason->name());
        // Forgets the previous round's request; otherwise a round that sent nothing would pass on
        // the old one.
        server.clearRequests();
        auto answer = std::make_shared<Answer>();
        vm.removeTripTripId("abc", reason, testing(), false, recordInto(answer));
        await(*answer);
        EXPECT_FALSE(answer->error);

        const auto request = server.lastRequest();
        ASSERT_TRUE(request);
        EXPECT_EQ(request->method, "DELETE");
        EXPECT_EQ(pathOf(*request), "/trips/abc");
        // The reason travels as its plain name next to an empty `body` text. The comparison is on
        // the exact text, so key order counts too.
        EXPECT_EQ(request->body, R"({"body":"","actual_trip_type":")" + reason->name() + R"("})");
        EXPECT_EQ(request->header("Content-Type"), "application/json");
        EXPECT_EQ(request->header("auth-token"), "token-1");
        // Exactly these parameters in this order: an added, missing or moved one fails.
        EXPECT_THAT(queryNames(*request), ElementsAre("device_id", "device_name", "platform", "osVersion",
                                                      "merchant_id", "version"));
    }
    // Shows that the loop also covered this reason, which a new view model does not offer in its
    // list.
    EXPECT_EQ(VynCoreTripRemovalReason::values().back(), VynCoreTripRemovalReason::appDetectedFalseTrip());
}

TEST_F(HomeServerCallsTest, TheTripIdIsOneEncodedPathSegmentAndWithoutOneNothingIsSent) {
    // The route is registered in decoded form, while the recorded target stays encoded. The slash
    // inside the id becomes %2F, so "a/b c" remains one path segment.
    server.on("DELETE", "/trips/a/b c", LoopbackReply::json("{}"));
    VynCoreVYNHomeVM vm;
    auto answer = std::make_shared<Answer>();
    vm.removeTripTripId("a/b c", VynCoreTripRemovalReason::bus(), testing(), false, recordInto(answer));
    await(*answer);
    ASSERT_TRUE(server.lastRequest());
    EXPECT_EQ(pathOf(*server.lastRequest()), "/trips/a%2Fb%20c");

    // Resets the count, so the zero expected below speaks of the second call alone.
    server.clearRequests();
    auto empty = std::make_shared<Answer>();
    vm.removeTripTripId("", VynCoreTripRemovalReason::bus(), testing(), false, recordInto(empty));
    await(*empty);
    // An empty id still gets an answer, an error with the default message, so a caller waiting for
    // the completion is not left hanging.
    ASSERT_TRUE(empty->error);
    EXPECT_EQ(empty->error->msg(), kDefaultMessage);
    EXPECT_EQ(server.requestCount(), 0U);
}

TEST_F(HomeServerCallsTest, StoppingTheTripPostsWithoutABodyAndDropsTheReply) {
    server.on("POST", "/trips/stop-current-trip", LoopbackReply::json(R"({"status":1,"msg":"stopped"})"));
    VynCoreVYNHomeVM vm;
    auto answer = std::make_shared<Answer>();
    vm.stopOngoingTripIfAnyCarEnvironment(testing(), false, recordInto(answer));
    await(*answer);
    EXPECT_FALSE(answer->error);
    const auto request = server.lastRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->body, "");
    // With no body there is no content type either.
    EXPECT_FALSE(request->header("Content-Type"));

    // Registering the same method and path again replaces the earlier reply.
    server.on("POST", "/trips/stop-current-trip",
              LoopbackReply::json(R"({"msg":"No trip in progress","error_code":"4004"})", 409));
    auto refused = std::make_shared<Answer>();
    vm.stopOngoingTripIfAnyCarEnvironment(testing(), false, recordInto(refused));
    await(*refused);
    ASSERT_TRUE(refused->error);
    // On a refusal the server's own message and code reach the caller in place of the default
    // text.
    EXPECT_EQ(refused->error->msg(), "No trip in progress");
    EXPECT_EQ(refused->error->errorCode(), "4004");
}

TEST_F(HomeServerCallsTest, RemovalAndStopSucceedOnAnySuccessStatusWithOrWithoutABody) {
    const struct {
        int status;
        // The success status alone decides. An empty body would not decode as an object and "done"
        // is no object either, so neither call may make its success depend on reading the body.
        const char* body;
    } replies[] = {{204, ""}, {200, ""}, {200, "{}"}, {202, "done"}};
    VynCoreVYNHomeVM vm;
    for (const auto& reply : replies) {
        SCOPED_TRACE(std::to_string(reply.status) + " " + reply.body);
        server.on("DELETE", "/trips/abc", LoopbackReply::json(reply.body, reply.status));
        server.on("POST", "/trips/stop-current-trip", LoopbackReply::json(reply.body, reply.status));
        auto removal = std::make_shared<Answer>();
        vm.removeTripTripId("abc", VynCoreTripRemovalReason::bus(), testing(), false, recordInto(removal));
        await(*removal);
        EXPECT_FALSE(removal->error);
        auto stop = std::make_shared<Answer>();
        vm.stopOngoingTripIfAnyCarEnvironment(testing(), false, recordInto(stop));
        await(*stop);
        EXPECT_FALSE(stop->error);
    }
}

TEST_F(HomeServerCallsTest, TheFetchMergesTheCallersMapsUnderTheCommonOnes) {
    server.on("GET", "/home", LoopbackReply::json("{}"));
    VynCoreVYNHomeVM vm;
    auto answer = std::make_shared<Answer>();
    // Both maps clash with the common values on one key and add one of their own. The common side
    // wins: `version` goes out as 2, not 7, and the token is not "mine". The caller's other
    // entries pass through, and a null header value is not sent.
    vm.fetchHomeDetailsCarEnvironment(
        testing(), VynCoreVYNHomeVM::Dictionary{{"version", 7}, {"screen", "home"}},
        VynCoreVYNHomeVM::Dictionary{{"auth-token", "mine"}, {"X-Screen", "home"}, {"X-Gone", nullptr}},
        false, recordInto(answer));
    await(*answer);
    EXPECT_FALSE(answer->error);
    const auto request = server.lastRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->method, "GET");
    EXPECT_EQ(pathOf(*request), "/home");
    EXPECT_EQ(request->queryValue("version"), "2");
    EXPECT_EQ(request->queryValue("screen"), "home");
    EXPECT_EQ(request->header("auth-token"), "token-1");
    EXPECT_EQ(request->header("X-Screen"), "home");
    EXPECT_FALSE(request->header("X-Gone"));
}

TEST_F(HomeServerCallsTest, MockModeAnswersBeforeReturningAndSendsNothing) {
    VynCoreVYNHomeVM vm;
    auto removal = std::make_shared<Answer>();
    vm.removeTripTripId("abc", VynCoreTripRemovalReason::train(), testing(), true, recordInto(removal));
    auto stop = std::make_shared<Answer>();
    vm.stopOngoingTripIfAnyCarEnvironment(testing(), true, recordInto(stop));
    auto fetch = std::make_shared<Answer>();
    vm.fetchHomeDetailsCarEnvironment(testing(), std::nullopt, {}, true, recordInto(fetch));

    // Nothing has been awaited so far, so a count of 1 proves that each completion ran inside its
    // call.
    EXPECT_EQ(removal->calls, 1);
    // The removal and the stop have no canned reply and answer with an error, whereas the fetch
    // succeeds.
    ASSERT_TRUE(removal->error);
    EXPECT_EQ(removal->error->msg(), kDefaultMessage);
    EXPECT_EQ(stop->calls, 1);
    ASSERT_TRUE(stop->error);
    EXPECT_EQ(stop->error->title(), "Oops!");
    EXPECT_EQ(fetch->calls, 1);
    EXPECT_FALSE(fetch->error);
    // Lets queued work finish first, so that a request started late would still be counted.
    ASSERT_TRUE(RunLoop::main().runUntilIdle(std::chrono::seconds(10)));
    EXPECT_EQ(server.requestCount(), 0U);
}

}  // namespace
}  // namespace vyn::test
