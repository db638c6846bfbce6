/*
 * Tests the pattern the login calls share: one request to the right endpoint, a report to the
 * host, then exactly one completion with either a value or an error. The first test runs one call
 * through many replies, while two others run the table from `allCalls` through the server and
 * through mock mode. Completions and host events are written to the same `events` list, which
 * makes their order testable. The last test sends recognisable secrets through the calls and
 * searches the log and the host's notifications for them. `events`, `notifications` and the
 * server's requests pile up, so tests clear them between rounds.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "LoginFixture.hpp"
#include "log/CapturingLogSink.hpp"
#include "log/Logger.hpp"
#include "login/VYNLoginApiVM.hpp"

namespace vyn {
namespace {

using test::LoopbackReply;
using ::testing::ElementsAre;

constexpr auto kMerchantPath = "/v4/users/login/validate_merchant_user_token";

class LoginCallPatternTest : public test::LoginFixture {
protected:
    // What the completion delivered. `calls` is counted rather than stored as a flag, so that a
    // second completion does not go unnoticed.
    struct Outcome {
        int calls = 0;
        std::optional<VYNLoginVO> value;
        std::optional<VYNError> error;
    };

    // Runs one call to its end and returns the result, so callers can treat the asynchronous call
    // as a plain function.
    Outcome validateMerchantUser(bool isMock = false) {
        // Shared with the completion, so a callback that comes after the wait has timed out still
        // writes to live memory.
        auto outcome = std::make_shared<Outcome>();
        api.validateMerchantUser(
            "m-1", "merchant-token", kTesting, isMock,
            [this, outcome](std::optional<VYNLoginVO> value, std::optional<VYNError> error) {
                ++outcome->calls;
                outcome->value = std::move(value);
                outcome->error = std::move(error);
                // The marker goes into the list that also holds the host's events, which lets a
                // test state that the host heard first.
                events.emplace_back("completion");
            });
        // The first wait stops at the first completion; the second lets remaining work run, so
        // that a repeated completion would raise the count before it is copied.
        EXPECT_TRUE(RunLoop::main().runUntil([&] { return outcome->calls > 0; }, kTimeout));
        EXPECT_TRUE(RunLoop::main().runUntilIdle(kTimeout));
        return *outcome;
    }

    VYNLoginApiVM api;
};

// A server reply with the outcome it must lead to. `events` is the full expected sequence, ending
// with the completion.
struct ReplyCase {
    std::string name;
    LoopbackReply reply;
    // True means a value and no error, false an error and no value.
    bool value;
    // The error's code and title when there is no value.
    std::optional<std::string> errorCode;
    std::optional<std::string> errorTitle;
    std::vector<std::string> events;
};

TEST_F(LoginCallPatternTest, EveryReplyAnswersOnceAfterTheHostHasHeardOfIt) {
    // Carries the token "tok-1", whose place in the reported text is checked below.
    const std::string ok =
        R"({"status":1,"user":{"user_uuid":"u-1","auth_token":"tok-1","phone_verified":true}})";
    const std::vector<ReplyCase> cases = {
        {"200 ok", LoopbackReply::json(ok), true, {}, {}, {"KLP_API_RESPONSE", "completion"}},
        {"200 empty", LoopbackReply::json(""), false, {}, "Oops!", {"KLP_API_RESPONSE", "completion"}},
        {"200 undecodable",
         LoopbackReply::json(R"({"status":"one"})"),
         false,
         {},
         "Oops!",
         {"KLP_API_RESPONSE", "completion"}},
        {"401 expired",
         LoopbackReply::json(R"({"error_code":"1018","error_title":"Session"})", 401),
         false,
         "1018",
         "Session",
         {"KLP_API_RESPONSE", "AUTH_EXPIRED", "completion"}},
        {"500 garbage",
         LoopbackReply::json("<html>oops</html>", 500),
         false,
         {},
         "Oops!",
         {"KLP_API_RESPONSE", "completion"}},
        {"transport error", LoopbackReply::dropped(), false, "-1009", "You're Offline", {"completion"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lists would otherwise still hold the previous round's entries.
        events.clear();
        notifications.clear();
        server.on("POST", kMerchantPath, c.reply);

        const auto outcome = validateMerchantUser();

        EXPECT_EQ(outcome.calls, 1);
        // Compares the whole sequence. An expired login adds its event between the response and
        // the completion, and a dropped connection reports no response at all, leaving only the
        // completion.
        EXPECT_EQ(events, c.events);
        if (c.value) {
            ASSERT_TRUE(outcome.value);
            EXPECT_EQ(outcome.value->user->userId, "u-1");
            EXPECT_FALSE(outcome.error);
            // Rebuilds the reply with only the token replaced; the 5 skips the length of "tok-1".
            // The rest must reach the host unchanged, giving "auth_token":"<redacted>" with the
            // same text on both sides.
            EXPECT_EQ(infoText("successResponse"),
                      ok.substr(0, ok.find("tok-1")) + "<redacted>" + ok.substr(ok.find("tok-1") + 5));
        } else {
            EXPECT_FALSE(outcome.value);
            ASSERT_TRUE(outcome.error);
            EXPECT_EQ(outcome.error->errorCode, c.errorCode);
            EXPECT_EQ(outcome.error->title, c.errorTitle);
        }
        // Only a reply that really arrived with a failure status is reported as a failure. The
        // dropped connection is left out because the host gets no notification to look into.
        if (c.reply.status >= 400 && !c.reply.dropConnection) {
            EXPECT_EQ(infoText("failureResponse"), outcome.error->description());
        }
        // Empty only for the dropped connection, where there is nothing to read.
        if (!notifications.empty()) {
            EXPECT_EQ(infoText("url"), server.url(kMerchantPath));
            // The host sees the method with a leading Z, so a POST is reported as ZPOST.
            EXPECT_EQ(infoText("httpMethod"), "ZPOST");
        }
    }
}

// One row per server call: how to start it, and where it must go.
struct CallCase {
    std::string name;
    // Hides the differing arguments and reply types of the calls; the callback learns only whether
    // there was a value.
    std::function<void(const VYNLoginApiVM&, bool isMock, std::function<void(bool hasValue)>)> start;
    // The method the server must see, as opposed to `httpMethod` below, which is the one reported
    // to the host.
    std::string method;
    std::string path;
    std::string httpMethod;
};

// Adapts a typed completion to a plain yes or no, so calls with different reply types fit into one
// table. The error is dropped, so tests that need it must call the API directly.
template <typename T>
VYNCompletion<T> reporting(std::function<void(bool)> done) {
    return [done = std::move(done)](std::optional<T> value, std::optional<VYNError>) {
        done(value.has_value());
    };
}

// Both table tests loop over this list, so a call added to the API is covered by them only once it
// has a row here. Endpoints may repeat: `verifyOTP` and `loginWithPassword` post to the same path.
// Signing up is a GET.
std::vector<CallCase> allCalls() {
    constexpr auto env = VYNEnvironment::TESTING;
    return {
        {"fetchPhonePrefix",
         [](const VYNLoginApiVM& api, bool mock, auto done) {
             api.fetchPhonePrefix(env, mock, reporting<VYNLoginPhoneExtensionVO>(done));
         },
         "GET", "/v4/phone_countries", "ZGET"},
        {"validate",
         [](const VYNLoginApiVM& api, bool mock, auto done) {
             api.validate("a@b.c", env, mock, reporting<VYNLoginValidateVO>(done));
         },
         "GET", "/v4/users/validate", "ZGET"},
        {"getOTP",
         [](const VYNLoginApiVM& api, bool mock, auto done) {
             api.getOTP("+91", std::nullopt, KLPLoginRequestOTP::OTPLOGIN, env, mock,
                        reporting<VYNBaseResponse>(done));
         },
         "POST", "/v4/users/send_otp_sms", "ZPOST"},
        {"verifyOTP",
         [](const VYNLoginApiVM& api, bool mock, auto done) {
             api.verifyOTP("1234", "+91", std::nullopt, KLPLoginRequestOTP::OTPLOGIN, env, mock,
                           reporting<VYNLoginVO>(done));
         },
         "POST", "/v4/users/verify_otp", "ZPOST"},
        {"signUp",
         [](const VYNLoginApiVM& api, bool mock, auto done) {
             api.signUp("n", "e", "p", "pw", env, mock, reporting<VYNLoginVO>(done));
         },
         "GET", "/v4/users/signup", "ZGET"},
        {"loginWithPassword",
         [](const VYNLoginApiVM& api, bool mock, auto done) {
             api.loginWithPassword("pw", "a@b.c", VYNLoginAssociatedIdentity::EMAIL, env, mock,
                                   reporting<VYNLoginVO>(done));
         },
         "POST", "/v4/users/verify_otp", "ZPOST"},
        {"validateMerchantUser",
         [](const VYNLoginApiVM& api, bool mock, auto done) {
             api.validateMerchantUser("m", "t", env, mock, reporting<VYNLoginVO>(done));
         },
         "POST", kMerchantPath, "ZPOST"},
    };
}

TEST_F(LoginCallPatternTest, EachCallGoesToItsEndpointAndAnswersWithItsReply) {
    for (const auto& call : allCalls()) {
        SCOPED_TRACE(call.name);
        // Both are counted below and must be exactly 1 for this call alone.
        server.clearRequests();
        notifications.clear();
        server.on(call.method, call.path, LoopbackReply::json("{}"));
        int calls = 0;
        bool hasValue = false;
        // The callback refers to locals of this round, so the round must not end before the loop
        // has gone idle.
        call.start(api, false, [&](bool value) {
            ++calls;
            hasValue = value;
        });
        EXPECT_EQ(calls, 0);  // never before the call returns
        ASSERT_TRUE(RunLoop::main().runUntil([&] { return calls > 0; }, kTimeout));
        ASSERT_TRUE(RunLoop::main().runUntilIdle(kTimeout));

        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(hasValue);  // "{}" reads as every reply record
        ASSERT_EQ(server.requestCount(), 1U);
        EXPECT_EQ(server.lastRequest()->method, call.method);
        EXPECT_EQ(server.lastRequest()->path, call.path);
        EXPECT_EQ(server.lastRequest()->header("platform"), "iOS");
        // The header is sent even when there is no token: an empty text is expected here, not a
        // missing header.
        EXPECT_EQ(server.lastRequest()->header("auth-token"), "");
        ASSERT_EQ(notifications.size(), 1U);
        EXPECT_EQ(infoText("httpMethod"), call.httpMethod);
    }
}

TEST_F(LoginCallPatternTest, MockModeAnswersBeforeReturningAndOnlyTheMerchantValidationHasAReply) {
    for (const auto& call : allCalls()) {
        SCOPED_TRACE(call.name);
        int calls = 0;
        bool hasValue = false;
        call.start(api, true, [&](bool value) {
            ++calls;
            hasValue = value;
        });
        // Checked before the run loop gets a turn, so the completion must have come from within
        // the call.
        EXPECT_EQ(calls, 1);
        // The remaining calls also answer in mock mode, but without a value.
        EXPECT_EQ(hasValue, call.name == "validateMerchantUser");
    }
    // Gives a request or notification that was merely queued the chance to show up before the
    // counts are read.
    EXPECT_TRUE(RunLoop::main().runUntilIdle(kTimeout));
    EXPECT_EQ(server.requestCount(), 0U);
    // Mock calls are not reported to the host either.
    EXPECT_TRUE(notifications.empty());
}

TEST_F(LoginCallPatternTest, TheCannedMerchantReplyIsAVerifiedUserWithAToken) {
    const auto outcome = validateMerchantUser(true);
    ASSERT_TRUE(outcome.value);
    EXPECT_FALSE(outcome.error);
    EXPECT_EQ(outcome.value->status, 1);
    ASSERT_TRUE(outcome.value->user);
    EXPECT_EQ(outcome.value->user->phoneVerified, true);
    EXPECT_EQ(outcome.value->user->phone->prefix, "+91");
    // For the token and the id only their presence matters; the canned values themselves are not
    // pinned.
    EXPECT_TRUE(outcome.value->user->authToken);
    EXPECT_TRUE(outcome.value->user->userId);
}

TEST_F(LoginCallPatternTest, NoPasswordTokenOrLoginIdReachesTheLogOrTheHost) {
    // Static, so that the sink is added to the logger once even if the test is repeated in the
    // same process. It may hold lines from before, hence the clearing below.
    static const auto sink = [] {
        auto capturing = std::make_shared<CapturingLogSink>();
        Logger::addSink(capturing);
        return capturing;
    }();
    sink->clear();
    // Each of these values is unusual enough that finding it in the output can only mean it leaked
    // from these calls.
    const std::string password = "U0GKCPvBIDxkJGLDJ0cXYkQ=";
    const std::string loginId = "sentinel-login@example.com";
    const std::string phone = "+911234567890";
    const std::string replyToken = "SENTINEL-REPLY-TOKEN";
    const std::string merchantToken = "SENTINEL-MERCHANT-TOKEN";
    const auto reply =
        LoopbackReply::json(R"({"user":{"auth_token":")" + replyToken + R"(","phone_verified":true}})");
    server.on("GET", "/v4/users/validate", LoopbackReply::json(R"({"user_status":2,"association_code":2})"));
    server.on("POST", "/v4/users/verify_otp", reply);
    // Signing up is made to fail, so the failure path is searched for secrets along with the
    // success path.
    server.on("GET", "/v4/users/signup", LoopbackReply::json(R"({"error_code":"1","msg":"taken"})", 409));
    server.on("POST", kMerchantPath, reply);

    // The calls run one after another, so positions 0 to 3 in the requests and in the
    // notifications stand for validation, password login, sign-up and merchant validation.
    run([&](auto done) { vm->validateEmail(loginId, kTesting, false, done); });
    run([&](auto done) {
        vm->loginWithPassword(password, loginId, VYNLoginAssociatedIdentity::EMAIL, kTesting, false, done);
    });
    run([&](auto done) { vm->signUp("Name", loginId, phone, password, kTesting, false, done); });
    run([&](auto done) { vm->validateMerchantUser("m-1", merchantToken, kTesting, false, done); });

    // The server gets the password and the login ids in the query, as it expects.
    ASSERT_EQ(server.requestCount(), 4U);
    EXPECT_EQ(server.requests()[0].queryValue("association_id"), loginId);
    EXPECT_EQ(server.requests()[1].queryValue("password"), password);
    EXPECT_EQ(server.requests()[1].queryValue("email"), loginId);
    EXPECT_EQ(server.requests()[2].queryValue("phone"), phone);
    ASSERT_EQ(notifications.size(), 4U);
    // The last entry is no secret itself: it catches a logged query string, even one whose value
    // had been changed by encoding.
    for (const auto& secret :
         {password, loginId, phone, replyToken, merchantToken, std::string("password=")}) {
        EXPECT_FALSE(sink->contains(secret)) << secret;
    }
    // The host sees each secret's place, never its value.
    const auto reportedQuery = [&](std::size_t index, std::string_view key) -> std::string {
        const auto* value = notifications[index].userInfo->find("requestParam")->dictionaryValue()->find(key);
        return value != nullptr && value->stringValue() != nullptr ? *value->stringValue() : "<none>";
    };
    EXPECT_EQ(reportedQuery(0, "association_id"), "<redacted>");
    EXPECT_EQ(reportedQuery(1, "password"), "<redacted>");
    EXPECT_EQ(reportedQuery(1, "email"), "<redacted>");
    EXPECT_EQ(reportedQuery(2, "password"), "<redacted>");
    EXPECT_EQ(reportedQuery(2, "email"), "<redacted>");
    EXPECT_EQ(reportedQuery(2, "phone"), "<redacted>");
    // The name is not treated as a secret and arrives as it was given, which shows that redaction
    // works key by key.
    EXPECT_EQ(reportedQuery(2, "name"), "Name");
    for (const auto& notification : notifications) {
        const auto& info = *notification.userInfo;
        EXPECT_EQ(*info.find("header")->dictionaryValue()->find("auth-token")->stringValue(), "<redacted>");
        // The failed sign-up has no success text, so the lookup may give null and the body is
        // checked only where there is one.
        if (const auto* body = info.find("successResponse")) {
            EXPECT_THAT(*body->stringValue(), ::testing::Not(::testing::HasSubstr(replyToken)));
        }
    }
    // Proves that the check in the loop had at least one body to look at.
    EXPECT_NE(notifications[3].userInfo->find("successResponse"), nullptr);
    // A sink that captured nothing would pass every search above, so some output is required.
    EXPECT_FALSE(sink->lines().empty());
}

}  // namespace
}  // namespace vyn
