/*
 * Sends the start, end and remove calls of a single trip to a loopback server and checks the
 * request, the error handed back and the order of what the host sees. Each call is wrapped in a
 * function that takes just the completion, so tables of cases can run all three kinds alike.
 * complete() turns the main run loop until the answer is in, while the notification observers and
 * the completion append to one shared events list. The base URL, the token and the observers
 * outlive a single test, so SetUp sets them afresh.
 */
#include <gmock/gmock.h>

#include <thread>

#include "VYNStorage.hpp"
#include "foundation/NotificationCenter.hpp"
#include "shared/trip/TripTestSupport.hpp"
#include "support/LoopbackServer.hpp"
#include "trip/uploader/VYNTripUploaderApiVM.hpp"

namespace vyn {
namespace {

using test::LoopbackReply;
using ::testing::ElementsAre;
using ::testing::StartsWith;

// An upper bound: waiting stops as soon as the answer is in. test::kTimeout has the same value,
// and a using-declaration for it in this namespace would clash with this name.
constexpr auto kTimeout = std::chrono::seconds(20);

// The single-trip calls against the loopback server, with what the host observes in order.
class TripServerCallsTest : public ::testing::Test {
protected:
    void SetUp() override {
        setBaseUrl(VYNEnvironment::TESTING, server.baseUrl());
        VYNStorage().setAuthToken("token-of-the-driver");
        test::capturedLog().clear();
        for (const char* name : {"KLP_API_RESPONSE", "AUTH_EXPIRED"}) {
            observers.push_back(NotificationCenter::defaultCenter().addObserver(
                name, nullptr, nullptr,
                [this](const Notification& posted) { events.push_back(posted.name); }));
        }
    }

    // The observers capture this, so they must be removed before the fixture is destroyed.
    void TearDown() override {
        for (const auto& observer : observers) {
            NotificationCenter::defaultCenter().removeObserver(observer);
        }
        VYNStorage().setAuthToken("");
        test::runLaunchedTasks();
    }

    using Call = std::function<void(const VYNTripUploaderApiVM::ErrorCompletion&)>;

    // Runs one call to its completion; the error it got, and whether it came on this (the main) thread.
    std::optional<VYNError> complete(const Call& call) {
        int calls = 0;
        std::optional<VYNError> received;
        const auto mainThread = std::this_thread::get_id();
        call([&](std::optional<VYNError> error) {
            ++calls;
            received = std::move(error);
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            events.emplace_back("completion");
        });
        // Waits for the first answer, then drains the queue, so that a second call of the
        // completion would show up in the count below.
        EXPECT_TRUE(RunLoop::main().runUntil([&] { return calls > 0; }, kTimeout));
        test::runLaunchedTasks();
        EXPECT_EQ(calls, 1);
        return received;
    }

    // The id is captured by value because the returned function outlives this one. The API object
    // is a temporary that is gone once startTrip returns, so the reply has to arrive without it.
    static Call startCall(std::string id, bool isMock = false) {
        return [id, isMock](const auto& done) {
            VYNTripUploaderApiVM().startTrip(id, 1700000000000, VYNEnvironment::TESTING, isMock, done);
        };
    }
    static Call endCall(std::string id, bool isMock = false) {
        return [id, isMock](const auto& done) {
            VYNTripUploaderApiVM().endTrip(id, 1700000000000, VYNEnvironment::TESTING, isMock, done);
        };
    }
    static Call removeCall(std::string id, bool isMock = false) {
        return [id, isMock](const auto& done) {
            VYNTripUploaderApiVM().removeTrip(id, TripRemovalReason::APP_DETECTED_FALSE_TRIP,
                                              VYNEnvironment::TESTING, isMock, done);
        };
    }

    test::LoopbackServer server;
    std::vector<std::shared_ptr<NSObject>> observers;
    // Notification names and "completion", in the order they happened.
    std::vector<std::string> events;
};

TEST_F(TripServerCallsTest, EachCallSendsItsMethodPathAndBodyWithTheCommonParametersAndHeaders) {
    server.on("POST", "/trips", LoopbackReply::json(R"({"data":[1,2]})"));
    server.on("DELETE", "/trips/T-1", LoopbackReply::json(R"({"status":1,"msg":"removed"})"));
    const struct {
        const char* name;
        Call call;
        const char* method;
        const char* path;
        const char* body;
    } cases[] = {
        {"start", startCall("T-1"), "POST", "/trips",
         R"({"body":"","trips":[{"id":"T-1","start_time":1700000000000}]})"},
        {"end", endCall("T-1"), "POST", "/trips",
         R"({"body":"","trips":[{"id":"T-1","end_time":1700000000000}]})"},
        {"remove", removeCall("T-1"), "DELETE", "/trips/T-1",
         R"({"body":"","actual_trip_type":"APP_DETECTED_FALSE_TRIP"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a case that sent nothing would be checked against the request of the case
        // before.
        server.clearRequests();
        EXPECT_EQ(complete(c.call), std::nullopt);  // a reply of only "data" is a success too
        const auto request = server.lastRequest();
        ASSERT_TRUE(request);
        EXPECT_EQ(request->method, c.method);
        EXPECT_EQ(request->path, c.path);
        EXPECT_EQ(request->body, c.body);
        EXPECT_EQ(request->header("Content-Type"), "application/json");
        EXPECT_EQ(request->header("auth-token"), "token-of-the-driver");
        EXPECT_EQ(request->header("platform"), "iOS");
        EXPECT_EQ(request->queryValue("version"), "2");
        EXPECT_EQ(request->queryValue("platform"), "iOS");
    }
}

TEST_F(TripServerCallsTest, ATripIdIsOneEncodedPathSegment) {
    server.otherwise(LoopbackReply::json("{}"));
    const struct {
        const char* id;
        const char* target;
    } cases[] = {
        {"../home?x#y", "/trips/..%2Fhome%3Fx%23y?"},
        {"a b?c#d", "/trips/a%20b%3Fc%23d?"},
        {"..a", "/trips/..a?"},
        {"a.", "/trips/a.?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        server.clearRequests();
        EXPECT_EQ(complete(removeCall(c.id)), std::nullopt);
        ASSERT_TRUE(server.lastRequest());
        EXPECT_THAT(server.lastRequest()->target, StartsWith(c.target));
    }
}

TEST_F(TripServerCallsTest, AnEmptyOrDotsOnlyTripIdSendsNothingAndAnswersTheDefaultError) {
    server.otherwise(LoopbackReply::json("{}"));
    // URL rules resolve "." and ".." as steps within the path, so such an id would address
    // something other than a trip. "..." has no such meaning but is refused the same way.
    for (const char* id : {"", ".", "..", "..."}) {
        SCOPED_TRACE(id);
        auto error = complete(removeCall(id));
        ASSERT_TRUE(error);
        EXPECT_EQ(error->title, VYNError::defaultError().title);
        EXPECT_EQ(error->msg, VYNError::defaultError().msg);
    }
    EXPECT_EQ(server.requestCount(), 0U);
}

TEST_F(TripServerCallsTest, ARemovalAnsweredWithAnySuccessStatusSucceedsWithOrWithoutABody) {
    const struct {
        int status;
        const char* body;
    } replies[] = {{204, ""}, {200, ""}, {200, "{}"}, {202, "accepted"}};
    for (const auto& reply : replies) {
        SCOPED_TRACE(std::to_string(reply.status) + " " + reply.body);
        server.otherwise(LoopbackReply::json(reply.body, reply.status));
        EXPECT_EQ(complete(removeCall("abc")), std::nullopt);
    }
    // A refusal does have its body read, and the server's msg reaches the caller.
    server.otherwise(LoopbackReply::json(R"({"msg":"No such trip","error_code":"4040"})", 404));
    const auto refused = complete(removeCall("abc"));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->msg, "No such trip");
}

TEST_F(TripServerCallsTest, MockModeAnswersTheDefaultErrorBeforeReturningAndOnlyTheRemovalLogsItsBody) {
    const struct {
        const char* name;
        Call call;
        std::size_t bodyLines;
    } cases[] = {{"start", startCall("T", true), 0},
                 {"end", endCall("T", true), 0},
                 {"remove", removeCall("T", true), 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::capturedLog().clear();
        int calls = 0;
        std::optional<VYNError> received;
        // Called directly and not through complete(), so the run loop is not turned: the count of
        // 1 below shows that the answer came before the call returned.
        c.call([&](std::optional<VYNError> error) {
            ++calls;
            received = std::move(error);
        });
        EXPECT_EQ(calls, 1);
        ASSERT_TRUE(received);
        EXPECT_EQ(received->msg, VYNError::defaultError().msg);
        // Looks for the opening of the request body in the log, which start and end must not
        // write.
        EXPECT_EQ(test::loggedLines(R"({"body":"")").size(), c.bodyLines);
    }
    EXPECT_EQ(server.requestCount(), 0U);
    EXPECT_TRUE(events.empty());
}

TEST_F(TripServerCallsTest, AnExpiredLoginIsPostedTwiceBeforeTheCompletionGetsTheServersError) {
    server.on("POST", "/trips",
              LoopbackReply::json(R"({"status":0,"msg":"Session expired","error_code":"1018"})", 400));
    auto error = complete(startCall("T"));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->errorCode, "1018");
    // One list holds both kinds of entry, so this checks the order as well: a host can react to
    // the expired login before the caller hears of the error.
    EXPECT_THAT(events, ElementsAre("KLP_API_RESPONSE", "AUTH_EXPIRED", "completion"));
}

TEST_F(TripServerCallsTest, WithNoServerTheCompletionGetsTheOfflineErrorOnTheMainThread) {
    // Port 1 stands for a server that can't be reached. No reply arrives, so no KLP_API_RESPONSE
    // is posted and the completion is the sole event.
    setBaseUrl(VYNEnvironment::TESTING, "http://127.0.0.1:1");
    auto error = complete(endCall("T"));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->errorCode, "-1009");
    EXPECT_THAT(events, ElementsAre("completion"));
}

}  // namespace
}  // namespace vyn
