/*
 * Sends API calls to a loopback HTTP server and checks what goes over the wire, what the host
 * learns from notifications and what the caller's completion receives. The fixture writes
 * notification names and completions into one event list, so tests can assert their order across
 * both channels. A call is either started, giving an outcome that fills in while the main run loop
 * runs, or run to its end and copied out. Mock calls answer before they return and cause no
 * traffic. The base URL and the stored credentials outlive a fixture, so they are set again before
 * each test.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "VYNStorage.hpp"
#include "dispatch/RunLoop.hpp"
#include "foundation/NotificationCenter.hpp"
#include "home/vo/VYNHomeVO.hpp"
#include "log/CapturingLogSink.hpp"
#include "log/Logger.hpp"
#include "network/bodyParams/VYNBaseBodyParam.hpp"
#include "network/notification/ApiResponseReport.hpp"
#include "network/requestsender/VYNApiCall.hpp"
#include "network/response/VYNBaseResponse.hpp"
#include "support/LoopbackServer.hpp"

namespace vyn {
namespace {

using test::LoopbackReply;
using test::LoopbackServer;
using ::testing::ElementsAre;

// An upper bound on waiting, far above the 300 ms delay of the slowest reply set up below.
constexpr auto kTimeout = std::chrono::seconds(10);

// Everything the host could observe of calls: notifications and completions, in the order they happened.
class RequestMachineryTest : public ::testing::Test {
protected:
    // The base URL has to point at this fixture's server before a call is made. The stored token
    // and merchant id are reset because an earlier test may have left its own behind.
    void SetUp() override {
        setBaseUrl(VYNEnvironment::TESTING, server.baseUrl());
        VYNStorage storage;
        storage.setAuthToken("");
        storage.setMerchantId("");
        for (const char* name : {"KLP_API_RESPONSE", "AUTH_EXPIRED"}) {
            // The observer captures this, so it may not stay registered longer than the fixture
            // lives; the returned token is what TearDown needs to remove it.
            tokens.push_back(NotificationCenter::defaultCenter().addObserver(
                name, nullptr, nullptr, [this](const Notification& notification) {
                    // Recording comes before the throw, so a test with a failing observer can
                    // still see that it was called.
                    events.push_back(notification.name);
                    notifications.push_back(notification);
                    if (throwInObserver) {
                        throw std::runtime_error("observer failed");
                    }
                }));
        }
    }

    // Without this, the next matching notification would call an observer whose fixture has been
    // destroyed.
    void TearDown() override {
        for (const auto& token : tokens) {
            NotificationCenter::defaultCenter().removeObserver(token);
        }
    }

    // Holds what the completion delivered last and how often it ran: calls of 0 means no answer
    // yet, and more than 1 means the caller was answered twice.
    template <typename T>
    struct Outcome {
        std::optional<T> value;
        std::optional<VYNError> error;
        int calls = 0;
    };

    // Starts a call; the outcome fills in as the run loop runs.
    template <typename T>
    std::shared_ptr<Outcome<T>> start(VYNApiCallData data, bool isMock = false) {
        // The outcome is shared by the test and the completion, so it stays alive for as long as
        // either still holds it.
        auto outcome = std::make_shared<Outcome<T>>();
        runApiCall<T>(std::move(data), isMock,
                      [this, outcome](std::optional<T> value, std::optional<VYNError> error) {
                          // A repeated completion would overwrite value and error, so the counter
                          // is what gives it away.
                          ++outcome->calls;
                          outcome->value = std::move(value);
                          outcome->error = std::move(error);
                          events.emplace_back("completion");
                      });
        return outcome;
    }

    // Runs a call to its end, then lets the loop settle so a second answer would show.
    template <typename T>
    Outcome<T> call(VYNApiCallData data) {
        // A wait that times out records a failure but doesn't stop the test, so the outcome
        // returned can still have calls of 0.
        auto outcome = start<T>(std::move(data));
        EXPECT_TRUE(RunLoop::main().runUntil([&] { return outcome->calls > 0; }, kTimeout));
        EXPECT_TRUE(RunLoop::main().runUntilIdle(kTimeout));
        // This is a copy; a completion that comes later no longer changes what the test looks at.
        return *outcome;
    }

    // No environment is set, so the call relies on the default being TESTING, the one whose base
    // URL SetUp points at the server.
    static VYNApiCallData home() {
        VYNApiCallData data;
        data.endPoint = VYNEndPoint::HOME;
        return data;
    }

    // Reads the first notification recorded, not the newest. That is the KLP_API_RESPONSE report,
    // because AUTH_EXPIRED comes after it. A test that makes several calls has to clear the list
    // in between, and at throws when nothing was recorded.
    const NotificationValue::Dictionary& lastUserInfo() const { return *notifications.at(0).userInfo; }

    LoopbackServer server;
    std::vector<std::shared_ptr<NSObject>> tokens;
    std::vector<std::string> events;
    std::vector<Notification> notifications;
    // Makes the observers throw after recording, to show that a failing host doesn't cost the
    // caller its completion.
    bool throwInObserver = false;
};

std::string text(const NotificationValue::Dictionary& info, std::string_view key) {
    const auto* value = info.find(key);
    return value != nullptr && value->stringValue() != nullptr ? *value->stringValue() : "<none>";
}

TEST_F(RequestMachineryTest, CommonParametersAndHeadersWinOverTheCallersAndKeepTheirPosition) {
    server.on("GET", "/home", LoopbackReply::json("{}"));
    auto data = home();
    // version and platform collide with common parameters: their values are replaced by 2 and iOS,
    // but they stay first and second in the query. extra passes through, and absent has no value,
    // so it isn't sent.
    data.query = ParamMap{
        {"version", std::int64_t{7}}, {"platform", "android"}, {"extra", "e"}, {"absent", std::nullopt}};
    // Headers follow the same rule: platform is overridden, X-Custom is kept and X-Absent never
    // reaches the server.
    data.headers = ParamMap{{"platform", "other"}, {"X-Custom", "c"}, {"X-Absent", std::nullopt}};
    call<VYNHomeVO>(data);

    const auto request = server.lastRequest();
    ASSERT_TRUE(request);
    std::vector<std::string> names;
    // The names are compared in sequence, which catches a common parameter that is appended a
    // second time or moved instead of being replaced in place.
    for (const auto& [name, value] : request->query) {
        names.push_back(name);
    }
    EXPECT_THAT(names, ElementsAre("version", "platform", "extra", "device_id", "device_name", "osVersion",
                                   "merchant_id"));
    EXPECT_EQ(request->queryValue("version"), "2");
    EXPECT_EQ(request->queryValue("platform"), "iOS");
    EXPECT_EQ(request->queryValue("merchant_id"), "");  // nothing stored: sent empty
    EXPECT_EQ(request->header("platform"), "iOS");
    EXPECT_EQ(request->header("auth-token"), "");  // logged out: sent empty
    EXPECT_EQ(request->header("X-Custom"), "c");
    EXPECT_FALSE(request->header("X-Absent"));
    EXPECT_FALSE(request->header("Content-Type"));  // a GET has no body
    EXPECT_EQ(request->header("Accept"), "application/json");

    // The host still sees the absent entries, as null.
    const auto& info = lastUserInfo();
    ASSERT_NE(info.find("requestParam"), nullptr);
    const auto* absent = info.find("requestParam")->dictionaryValue()->find("absent");
    ASSERT_NE(absent, nullptr);
    EXPECT_TRUE(absent->isNull());
    EXPECT_EQ(text(info, "url"), server.url("/home"));
    // The report spells the method ZGET while the server route is matched as GET, so the two
    // spellings aren't interchangeable.
    EXPECT_EQ(text(info, "httpMethod"), "ZGET");
}

TEST_F(RequestMachineryTest, BodiesGoOutAsJsonWithTheirContentTypeDeleteIncluded) {
    server.on("DELETE", "/trips/abc", LoopbackReply::json(R"({"status":1})"));
    VYNApiCallData data;
    data.endPoint = VYNEndPoint::REMOVE_TRIP;
    // The id completes the path, so this call goes to DELETE /trips/abc.
    data.tripId = "abc";
    data.body = VYNRequestBody::make(VYNBaseBodyParam{});
    const auto outcome = call<VYNBaseResponse>(data);

    EXPECT_EQ(outcome.value, (VYNBaseResponse{1, std::nullopt}));
    const auto request = server.lastRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->body, R"({"body":""})");
    EXPECT_EQ(request->header("Content-Type"), "application/json");
    EXPECT_EQ(text(lastUserInfo(), "httpMethod"), "ZDELETE");
}

TEST_F(RequestMachineryTest, ATripIdIsOnePathSegmentAndAnEmptyOneSendsNothing) {
    // The route is written with the plain id; the escaped form is checked on the raw target
    // further down.
    server.on("GET", "/trips/a/b c/alerts", LoopbackReply::json("{}"));
    VYNApiCallData data;
    data.endPoint = VYNEndPoint::TRIPALERTS;
    data.tripId = "a/b c";
    call<VYNBaseResponse>(data);
    ASSERT_TRUE(server.lastRequest());
    // The slash must go out as %2F and the blank as %20, as a bare slash would split the id into
    // two path segments. The target is cut at the question mark because the common parameters
    // follow it.
    EXPECT_EQ(server.lastRequest()->target.substr(0, server.lastRequest()->target.find('?')),
              "/trips/a%2Fb%20c/alerts");

    // Both records are emptied so that the request count and the events below belong to the second
    // call alone.
    server.clearRequests();
    events.clear();
    // With no id there is no path to ask for, so the call ends in one error completion, with no
    // request and no notification.
    data.tripId.clear();
    const auto outcome = call<VYNBaseResponse>(data);
    EXPECT_EQ(outcome.calls, 1);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->title, "Oops!");
    EXPECT_EQ(server.requestCount(), 0U);
    EXPECT_THAT(events, ElementsAre("completion"));
}

// One reply and what must follow from it. The error code and message are compared only if the call
// gave an error. outcomeKey names the user info entry that must hold the result; it follows the
// status, not whether the body could be decoded.
struct StatusCase {
    int status;
    std::string body;
    bool expectsValue;
    std::optional<std::string> errorCode;
    std::optional<std::string> errorMessage;
    std::vector<std::string> events;
    std::string outcomeKey;
};

TEST_F(RequestMachineryTest, OnlyTheStatusDecidesTheBranchAndTheHostHearsBeforeTheCaller) {
    // Expected where the body can't be read at all. An error body that can be read but has no msg
    // leaves the message unset instead, as in the row with the bare 1018.
    const std::string defaultMessage = "Something went wrong. Please try again later.";
    // Several bodies disagree with their status: a 200 whose own status field is 0 still succeeds,
    // and a 200 with a list is an error to the caller while the host gets successResponse. Among
    // the 401 rows, 1018 posts AUTH_EXPIRED whether quoted or bare, but the code with a trailing
    // blank doesn't, so the comparison is exact.
    const std::vector<StatusCase> cases = {
        {200,
         R"({"status":0,"msg":"ok"})",
         true,
         {},
         {},
         {"KLP_API_RESPONSE", "completion"},
         "successResponse"},
        {299, R"({"status":1})", true, {}, {}, {"KLP_API_RESPONSE", "completion"}, "successResponse"},
        {300,
         R"({"msg":"moved"})",
         false,
         {},
         "moved",
         {"KLP_API_RESPONSE", "completion"},
         "failureResponse"},
        {401,
         R"({"error_code":"1018","msg":"expired"})",
         false,
         "1018",
         "expired",
         {"KLP_API_RESPONSE", "AUTH_EXPIRED", "completion"},
         "failureResponse"},
        {401,
         R"({error_code: 1018})",
         false,
         "1018",
         {},
         {"KLP_API_RESPONSE", "AUTH_EXPIRED", "completion"},
         "failureResponse"},
        {401,
         R"({"error_code":"1018 "})",
         false,
         "1018 ",
         {},
         {"KLP_API_RESPONSE", "completion"},
         "failureResponse"},
        {500,
         "<html><body>Internal error</body></html>",
         false,
         {},
         defaultMessage,
         {"KLP_API_RESPONSE", "completion"},
         "failureResponse"},
        {200, "[1,2]", false, {}, defaultMessage, {"KLP_API_RESPONSE", "completion"}, "successResponse"},
        {200, "", false, {}, defaultMessage, {"KLP_API_RESPONSE", "completion"}, "successResponse"},
    };
    for (const auto& c : cases) {
        // The rows share the same assertions, so the trace is what tells which row failed.
        SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
        // Both lists grow over the life of the fixture. Without clearing, the event order would
        // include earlier rows, and lastUserInfo would keep returning the report of the first row.
        events.clear();
        notifications.clear();
        // Setting the route again puts this row's reply in place of the previous one.
        server.on("GET", "/home", LoopbackReply::json(c.body, c.status));
        const auto outcome = call<VYNBaseResponse>(home());

        EXPECT_EQ(outcome.calls, 1);
        EXPECT_EQ(outcome.value.has_value(), c.expectsValue);
        // Value and error are checked as opposites, so a completion that carries both or neither
        // fails.
        EXPECT_EQ(outcome.error.has_value(), !c.expectsValue);
        if (outcome.error) {
            EXPECT_EQ(outcome.error->errorCode, c.errorCode);
            EXPECT_EQ(outcome.error->msg, c.errorMessage);
            EXPECT_EQ(outcome.error->status, std::nullopt);  // the HTTP status is never copied in
        }
        EXPECT_EQ(events, c.events);
        // This check is fatal because lastUserInfo below needs an element at index 0.
        ASSERT_FALSE(notifications.empty());
        const auto& info = lastUserInfo();
        EXPECT_NE(info.find(c.outcomeKey), nullptr);
        if (c.outcomeKey == "successResponse") {
            // A success report carries the body as text, even one the caller's type couldn't take,
            // such as [1,2]. A failure report carries the description of the very error the caller
            // got.
            EXPECT_EQ(text(info, "successResponse"), c.body);
        } else {
            EXPECT_EQ(text(info, "failureResponse"), outcome.error->description());
        }
        if (notifications.size() > 1) {
            EXPECT_FALSE(notifications[1].userInfo);  // AUTH_EXPIRED carries nothing
        }
    }
}

// 199 and 300 lie just outside the range and 200 and 299 on its ends, so a boundary that is off by
// one fails.
TEST(StatusBranchTest, OnlyTwoHundredToTwoNinetyNineIsSuccess) {
    // 1xx cannot arrive as a final reply over HTTP, so the branch is checked at its boundary here.
    for (const auto& [status, success] : std::vector<std::pair<int, bool>>{
             {199, false}, {200, true}, {204, true}, {299, true}, {300, false}, {401, false}, {500, false}}) {
        EXPECT_EQ(VYNServiceProvider::isSuccessStatus(status), success) << status;
    }
}

TEST_F(RequestMachineryTest, AnExchangeThatFailsIsOfflineAndPostsNothing) {
    // Nothing is expected to listen on port 1, so here the connection itself fails. The second
    // half covers the other way to fail, where the server takes the request and drops it without a
    // reply.
    setBaseUrl(VYNEnvironment::TESTING, "http://127.0.0.1:1");
    const auto refused = call<VYNBaseResponse>(home());
    ASSERT_TRUE(refused.error);
    // Both failures must look the same to the caller, with code -1009, and neither posts
    // KLP_API_RESPONSE, as there is no reply to report.
    EXPECT_EQ(refused.error->errorCode, "-1009");
    EXPECT_EQ(refused.error->title, "You're Offline");
    EXPECT_THAT(events, ElementsAre("completion"));

    events.clear();
    // The live server has to be put back first, otherwise the dropped reply would never be asked
    // for.
    setBaseUrl(VYNEnvironment::TESTING, server.baseUrl());
    server.on("GET", "/home", LoopbackReply::dropped());
    const auto dropped = call<VYNBaseResponse>(home());
    ASSERT_TRUE(dropped.error);
    EXPECT_EQ(dropped.error->errorCode, "-1009");
    EXPECT_THAT(events, ElementsAre("completion"));
}

TEST_F(RequestMachineryTest, MockModeAnswersBeforeReturningWithoutTrafficOrNotifications) {
    // The outcome is checked with no turn of the run loop in between, so the completion must have
    // run inside the call.
    auto outcome = start<VYNHomeVO>(home(), true);
    EXPECT_EQ(outcome->calls, 1);
    ASSERT_TRUE(outcome->value);
    EXPECT_FALSE(outcome->error);

    // This mock call ends in an error where the HOME one gives a value, and it too is answered by
    // one completion before the return.
    auto removal = start<VYNBaseResponse>(
        VYNApiCallData{VYNEnvironment::TESTING, VYNEndPoint::REMOVE_TRIP, "", std::nullopt, std::nullopt, {}},
        true);
    EXPECT_EQ(removal->calls, 1);
    ASSERT_TRUE(removal->error);
    EXPECT_EQ(removal->error->msg, "Something went wrong. Please try again later.");

    // Running the loop until idle gives a stray request or a late notification the chance to show
    // before the counts are checked.
    EXPECT_TRUE(RunLoop::main().runUntilIdle(kTimeout));
    EXPECT_EQ(server.requestCount(), 0U);
    EXPECT_THAT(events, ElementsAre("completion", "completion"));
}

TEST_F(RequestMachineryTest, TheCompletionNeverRunsBeforeTheCallReturns) {
    server.on("GET", "/home", LoopbackReply::json("{}"));
    auto outcome = start<VYNBaseResponse>(home());
    // Completions are delivered through the run loop, which hasn't run yet, so even a reply that
    // is already in leaves the count at 0.
    EXPECT_EQ(outcome->calls, 0);
    EXPECT_TRUE(RunLoop::main().runUntil([&] { return outcome->calls > 0; }, kTimeout));
}

TEST_F(RequestMachineryTest, RepliesAreHandledInTheOrderTheyArrive) {
    // home is asked for first but held back for 300 ms. Handling replies in request order would
    // give home, settings and fail the check below.
    server.on("GET", "/home", LoopbackReply::json("{}").after(std::chrono::milliseconds(300)));
    server.on("GET", "/settings", LoopbackReply::json("{}"));
    std::vector<std::string> order;
    // order is captured by reference, so the wait for both entries has to come before the test
    // ends.
    runApiCall<VYNBaseResponse>(home(), false, [&](auto, auto) { order.emplace_back("home"); });
    VYNApiCallData settings;
    settings.endPoint = VYNEndPoint::GET_SETTINGS;
    runApiCall<VYNBaseResponse>(settings, false, [&](auto, auto) { order.emplace_back("settings"); });
    EXPECT_TRUE(RunLoop::main().runUntil([&] { return order.size() == 2; }, kTimeout));
    EXPECT_THAT(order, ElementsAre("settings", "home"));
}

TEST_F(RequestMachineryTest, TheCompletionRunsOnceWhenAnObserverOrTheCompletionThrows) {
    server.on("GET", "/home", LoopbackReply::json("{}"));
    throwInObserver = true;
    // The observer throws on a notification that is posted before the completion, so a count of 1
    // shows that its exception neither skips nor repeats the completion.
    EXPECT_EQ(call<VYNBaseResponse>(home()).calls, 1);

    throwInObserver = false;
    int mockCalls = 0;
    // A mock completion runs inside runApiCall, so its exception could travel straight up to the
    // caller. It must stop there, and it must not be taken for a failed call that needs a second,
    // error completion.
    EXPECT_NO_THROW(runApiCall<VYNHomeVO>(home(), true, [&](auto, auto) {
        ++mockCalls;
        throw std::runtime_error("the caller failed");
    }));
    EXPECT_EQ(mockCalls, 1);

    int calls = 0;
    runApiCall<VYNBaseResponse>(home(), false, [&](auto, auto) {
        ++calls;
        throw std::runtime_error("the caller failed");
    });
    EXPECT_TRUE(RunLoop::main().runUntil([&] { return calls > 0; }, kTimeout));
    // A repeat could only come after the first run has ended the wait above, so the loop is run on
    // until idle before the count is checked.
    EXPECT_TRUE(RunLoop::main().runUntilIdle(kTimeout));
    EXPECT_EQ(calls, 1);
}

// Searches a value and the dictionaries nested in it at any depth. Keys aren't searched, and a
// value that is neither text nor a dictionary counts as not holding the fragment.
bool holdsText(const NotificationValue& value, const std::string& fragment) {
    if (const auto* text = value.stringValue()) {
        return text->find(fragment) != std::string::npos;
    }
    if (const auto* dictionary = value.dictionaryValue()) {
        for (const auto& [key, element] : *dictionary) {
            if (holdsText(element, fragment)) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(RequestMachineryTest, SecretsReachNeitherALogSinkNorTheHost) {
    // The static initializer runs once per process, so repeating the test doesn't register another
    // sink with the Logger. The one sink is cleared instead.
    static const auto sink = [] {
        auto capturing = std::make_shared<CapturingLogSink>();
        Logger::addSink(capturing);
        return capturing;
    }();
    sink->clear();
    const std::string storedToken = "SENTINEL-STORED-TOKEN-1234";
    const std::string replyToken = "SENTINEL-REPLY-TOKEN-5678";
    // The password and the login ids travel in the query, as the server expects.
    const std::map<std::string, std::string> sentSecrets{{"password", "SENTINEL-PASSWORD-9999"},
                                                         {"association_id", "SENTINEL-ID-9876543210"},
                                                         {"email", "sentinel-mail@example.com"},
                                                         {"phone", "+91SENTINEL-PHONE"}};
    VYNStorage().setAuthToken(storedToken);
    // The reply carries its token twice, in the body and in a cookie header, so both ways into the
    // log and the report are covered.
    server.on("GET", "/home",
              LoopbackReply::json(R"({"user":{"auth_token":")" + replyToken + R"(","email":"a@b.c"}})")
                  .withHeader("Set-Cookie", "session=" + replyToken));
    auto data = home();
    // name is an ordinary entry among the secret ones and shows that redaction doesn't blank the
    // whole query.
    ParamMap query{{"name", "Ann"}};
    for (const auto& [key, value] : sentSecrets) {
        query.set(key, value);
    }
    data.query = std::move(query);
    call<VYNBaseResponse>(data);

    // The server got the real values...
    ASSERT_TRUE(server.lastRequest());
    EXPECT_EQ(server.lastRequest()->header("auth-token"), storedToken);
    for (const auto& [key, value] : sentSecrets) {
        EXPECT_EQ(server.lastRequest()->queryValue(key), value) << key;
    }
    // ...nobody else did: the host sees where each one stood, never its value.
    const auto& reportedQuery = *lastUserInfo().find("requestParam")->dictionaryValue();
    for (const auto& [key, value] : sentSecrets) {
        // Each value is looked for in the log and in the whole user info tree, and its key must
        // still be there with the placeholder, so dropping the entry altogether would fail too.
        EXPECT_FALSE(sink->contains(value)) << key;
        EXPECT_FALSE(holdsText(NotificationValue(lastUserInfo()), value)) << key;
        EXPECT_EQ(text(reportedQuery, key), "<redacted>") << key;
    }
    EXPECT_EQ(text(reportedQuery, "name"), "Ann");  // an ordinary value stays readable
    for (const auto& secret : {storedToken, replyToken}) {
        EXPECT_FALSE(sink->contains(secret)) << secret;
        EXPECT_FALSE(holdsText(NotificationValue(lastUserInfo()), secret)) << secret;
    }
    EXPECT_EQ(text(*lastUserInfo().find("header")->dictionaryValue(), "auth-token"), "<redacted>");
    // Within the reply only the token is replaced and its email stays readable, whereas the email
    // in the query is among the redacted entries.
    EXPECT_EQ(text(lastUserInfo(), "successResponse"),
              R"({"user":{"auth_token":"<redacted>","email":"a@b.c"}})");
    // The contains checks above would also pass if nothing had been logged, so this makes sure
    // there were lines to search.
    EXPECT_FALSE(sink->lines().empty());
    // SetUp does the same for this fixture; the reset here keeps the token from reaching tests
    // that don't use it.
    VYNStorage().setAuthToken("");
}

TEST(ReplyRedactionTest, EveryValueUnderASecretKeyIsRedactedAndTheRestKeptValid) {
    // Redaction goes by keys, not by text: auth_token inside a value is left alone, while a key
    // whose underscore is written as an escape is still recognized. The secret's whole value goes,
    // be it an object, a list or a number. Numbers elsewhere keep their spelling, 1.50 and not
    // 1.5, and unquoted input comes out quoted. A body that can't be parsed, such as a truncated
    // one, is replaced entirely, because its secrets can't be located.
    const struct {
        const char* body;
        const char* reported;
    } cases[] = {
        {R"({"x":"auth_token:ZZZsecret","n":1.50,"ok":true,"none":null})",
         R"({"x":"auth_token:ZZZsecret","n":1.50,"ok":true,"none":null})"},
        {R"({"auth_token":{"value":"S-object"},"email":"a@b.c"})",
         R"({"auth_token":"<redacted>","email":"a@b.c"})"},
        {R"({"user":{"auth\u005ftoken":"S-escaped"}})", R"({"user":{"auth_token":"<redacted>"}})"},
        {R"({"password":"S-password","login_id":["S-login"],"auth_token":7})",
         R"({"password":"<redacted>","login_id":"<redacted>","auth_token":"<redacted>"})"},
        {R"({ user : { auth_token : S-bare } })", R"({"user":{"auth_token":"<redacted>"}})"},
        {R"([{"auth_token":"S-in-list"}])", R"([{"auth_token":"<redacted>"}])"},
        {"not json S-text", "<redacted>"},
        {R"({"auth_token":"S-truncated")", "<redacted>"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(ApiResponseReport::redactSecrets(c.body), c.reported);
    }
}

}  // namespace
}  // namespace vyn
