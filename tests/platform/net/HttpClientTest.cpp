/*
 * Sends real HTTP requests to a server on the loopback interface and checks both what the server
 * received and what the caller gets back. A typical test registers a reply for a method and path,
 * sends through exchange(), which turns the main run loop until the completion has run, and then
 * inspects the result or the server's record of requests. A reply of any status counts as a
 * response; an error means that no usable reply came. The later tests call the client directly to
 * check ordering, completion threads, the virtual clock and logging.
 */
#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "dispatch/Clock.hpp"
#include "dispatch/DispatchQueue.hpp"
#include "dispatch/RunLoop.hpp"
#include "log/CapturingLogSink.hpp"
#include "log/Logger.hpp"
#include "net/HttpClient.hpp"
#include "support/LoopbackServer.hpp"

namespace vyn {
namespace {

using namespace std::chrono_literals;
using test::LoopbackReply;
using test::LoopbackServer;
using testing::ElementsAre;
using testing::Optional;
using testing::Pair;

class HttpClientTest : public testing::Test {
protected:
    HttpRequest requestTo(std::string_view path, HttpMethod method = HttpMethod::Get) const {
        HttpRequest request;
        request.method = method;
        request.url = server_.url(path);
        return request;
    }

    // Sends on the main run loop and waits for the completion.
    static HttpResult exchange(HttpRequest request, HttpTimeouts timeouts = {}) {
        // The completion writes to this local by reference, which works because the main loop is
        // turned below before the function returns. The client is a temporary that is gone after
        // the send statement, so an exchange must not depend on its client staying alive.
        std::optional<HttpResult> outcome;
        HttpClient(timeouts).send(std::move(request),
                                  [&](HttpResult result) { outcome = std::move(result); });
        EXPECT_TRUE(RunLoop::main().runUntil([&] { return outcome.has_value(); }));
        // Reached without an outcome when the loop stops waiting first. The expectation above has
        // then already failed, and this error lets the test carry on.
        return outcome.value_or(HttpError{HttpError::Kind::other, "no completion"});
    }

    // The error is read for the message just when the check fails, so a real response is never
    // asked for one. After a failure an empty response is returned, and the caller's own checks
    // still run.
    static HttpResponse responseOf(const HttpResult& result) {
        EXPECT_TRUE(result.hasResponse()) << result.error().description();
        return result.hasResponse() ? result.response() : HttpResponse{};
    }

    // A response gives nullopt, which equals no error kind, so a test that expects an error also
    // fails on an unexpected reply.
    static std::optional<HttpError::Kind> errorKindOf(const HttpResult& result) {
        if (result.hasResponse()) {
            return std::nullopt;
        }
        return result.error().kind;
    }

    LoopbackServer server_;
};

class StatusTest : public HttpClientTest, public testing::WithParamInterface<int> {};

TEST_P(StatusTest, EveryStatusIsAReplyWithItsBody) {
    // A 204 reply has no body by the HTTP standard. The others carry their own status, such as
    // {"status":404}, so a mixed-up body would show.
    const std::string body = GetParam() == 204 ? "" : R"({"status":)" + std::to_string(GetParam()) + "}";
    server_.on("GET", "/home", LoopbackReply::json(body, GetParam()));

    const HttpResponse response = responseOf(exchange(requestTo("/home")));

    EXPECT_EQ(response.status, GetParam());
    EXPECT_EQ(response.body, body);
}

// Includes both sides of the success range, 299 and 300. The 300 is given no Location here, so
// there is nothing to follow and it arrives as it is.
INSTANTIATE_TEST_SUITE_P(Statuses, StatusTest,
                         testing::Values(200, 201, 204, 299, 300, 400, 401, 404, 500, 503));

TEST_F(HttpClientTest, ReplyKeepsEveryHeaderFieldIncludingRepeatedNames) {
    server_.on("GET", "/cookies",
               LoopbackReply::json("{}").withHeader("Set-Cookie", "a=1").withHeader("Set-Cookie", "b=2"));

    const HttpResponse response = responseOf(exchange(requestTo("/cookies")));

    std::vector<std::string> cookies;
    // Walks the raw list because a lookup by name yields a single value, while both cookies must
    // survive in the order sent.
    for (const auto& [name, value] : response.headers) {
        if (name == "Set-Cookie") {
            cookies.push_back(value);
        }
    }
    EXPECT_THAT(cookies, ElementsAre("a=1", "b=2"));
    // The name is asked for in lower case, as header names do not depend on case.
    EXPECT_THAT(response.header("content-type"), Optional(std::string("application/json")));
}

TEST_F(HttpClientTest, GetAsksForJsonAndSendsNeitherBodyNorContentType) {
    server_.on("GET", "/trips", LoopbackReply::json("[]"));

    responseOf(exchange(requestTo("/trips")));

    // The exchange has completed by now, so the server's record of the request is in place.
    const auto received = server_.lastRequest();
    ASSERT_TRUE(received);
    EXPECT_EQ(received->method, "GET");
    EXPECT_THAT(received->header("Accept"), Optional(std::string("application/json")));
    EXPECT_EQ(received->header("Content-Type"), std::nullopt);
    EXPECT_EQ(received->body, "");
}

class BodyTest : public HttpClientTest, public testing::WithParamInterface<HttpMethod> {};

// The same text from rawValue() registers the route and is compared with the method received, so a
// request sent with another method would miss the route.
TEST_P(BodyTest, BodyGoesOutAsJsonWithTheMethod) {
    const std::string method(rawValue(GetParam()));
    server_.on(method, "/trip", LoopbackReply::json("{}"));
    HttpRequest request = requestTo("/trip", GetParam());
    request.jsonBody = R"({"tripId":"t-1","points":[1,2]})";

    responseOf(exchange(request));

    const auto received = server_.lastRequest();
    ASSERT_TRUE(received);
    EXPECT_EQ(received->method, method);
    EXPECT_EQ(received->body, *request.jsonBody);
    EXPECT_THAT(received->header("Content-Type"), Optional(std::string("application/json")));
    EXPECT_THAT(received->header("Accept"), Optional(std::string("application/json")));
}

// Names each case after its method instead of a running number.
INSTANTIATE_TEST_SUITE_P(Methods, BodyTest,
                         testing::Values(HttpMethod::Post, HttpMethod::Put, HttpMethod::Delete),
                         [](const auto& info) { return std::string(rawValue(info.param)); });

// The content type depends on there being a body, not on the method: a POST without one must not
// claim to carry JSON.
TEST_F(HttpClientTest, PostWithoutBodySendsNoContentType) {
    server_.on("POST", "/stop", LoopbackReply::json("{}"));

    responseOf(exchange(requestTo("/stop", HttpMethod::Post)));

    const auto received = server_.lastRequest();
    ASSERT_TRUE(received);
    EXPECT_EQ(received->method, "POST");
    EXPECT_EQ(received->header("Content-Type"), std::nullopt);
    EXPECT_EQ(received->body, "");
}

TEST_F(HttpClientTest, HeaderFieldsArriveInOrderWithTheirValuesEmptyOnesIncluded) {
    HttpRequest request = requestTo("/home");
    // Covers an empty value, two spaces inside a value and a repeated name, each of which is
    // easily lost when fields are joined, trimmed or kept in a map.
    request.headers = {
        {"platform", "iOS"}, {"auth-token", ""}, {"X-Note", "two  words"}, {"X-Note", "again"}};

    // No reply is registered for this path and the result is ignored; the test needs just the
    // request as the server saw it.
    exchange(request);

    const auto received = server_.lastRequest();
    ASSERT_TRUE(received);
    HttpFields callersFields;
    // Picks out the caller's names, since the client sends fields of its own as well. The order is
    // kept, so the lists can be compared directly.
    for (const auto& field : received->headers) {
        if (field.first == "platform" || field.first == "auth-token" || field.first == "X-Note") {
            callersFields.push_back(field);
        }
    }
    EXPECT_EQ(callersFields, request.headers);
}

TEST_F(HttpClientTest, CallersAcceptTakesThePlaceOfTheDefault) {
    HttpRequest request = requestTo("/page");
    request.headers = {{"Accept", "text/html"}};

    exchange(request);

    const auto received = server_.lastRequest();
    ASSERT_TRUE(received);
    // Collects each Accept field, so a default sent in addition to the caller's would show up as a
    // second entry.
    std::vector<std::string> accepts;
    for (const auto& [name, value] : received->headers) {
        if (name == "Accept") {
            accepts.push_back(value);
        }
    }
    EXPECT_THAT(accepts, ElementsAre("text/html"));
}

TEST_F(HttpClientTest, HeaderFieldThatCouldInjectLinesIsRefusedBeforeAnythingIsSent) {
    // Three ways to break the header format: a line break in the value, which would start a second
    // header line, a space in the name, and an empty name.
    for (const HttpFields& headers : {HttpFields{{"auth-token", "secret\r\nX-Injected: 1"}},
                                      HttpFields{{"bad name", "x"}}, HttpFields{{"", "x"}}}) {
        HttpRequest request = requestTo("/home");
        request.headers = headers;

        EXPECT_EQ(errorKindOf(exchange(request)), HttpError::Kind::other);
    }
    // Checked after the loop, so it covers all three requests: the refusal has to come before the
    // server is contacted.
    EXPECT_EQ(server_.requestCount(), 0u);
}

TEST_F(HttpClientTest, QueryTextSurvivesTheTripInOrder) {
    // These values change meaning unless they are escaped: a bare plus can be read as a space, an
    // ampersand would start a new pair, and line breaks and non-ASCII bytes may not appear in a
    // URL. The empty value and the repeated name must be kept too.
    const HttpFields query = {{"device_id", "iPhone14,2/ABC-123"},
                              {"sum", "1+1=2"},
                              {"note", "a b&c"},
                              {"lines", "one\r\ntwo\n"},
                              {"name", "Zo\xC3\xAB"},
                              {"merchant_id", ""},
                              {"version", "2"},
                              {"version", "7"}};
    HttpRequest request = requestTo("/trips?existing=1");
    request.query = query;

    exchange(request);

    const auto received = server_.lastRequest();
    ASSERT_TRUE(received);
    EXPECT_EQ(received->path, "/trips");
    // The pair already in the URL comes first, followed by the request's own eight in their order.
    HttpFields expected = {{"existing", "1"}};
    expected.insert(expected.end(), query.begin(), query.end());
    EXPECT_EQ(received->query, expected);
}

TEST_F(HttpClientTest, RefusedPortIsAnError) {
    std::string url;
    {
        LoopbackServer gone;
        url = gone.url("/home");
    }
    HttpRequest request;
    request.url = url;

    const HttpResult result = exchange(request);

    EXPECT_EQ(errorKindOf(result), HttpError::Kind::refused);
}

TEST_F(HttpClientTest, ReplySlowerThanTheTotalTimeOutIsATimeOut) {
    server_.on("GET", "/slow", LoopbackReply::json("{}").after(5s));

    // The total limit of 200 ms ends the exchange long before the reply at 5 s. It holds for the
    // whole exchange, even though the connect limit is larger.
    const HttpResult result = exchange(requestTo("/slow"), HttpTimeouts{.connect = 1s, .total = 200ms});

    EXPECT_EQ(errorKindOf(result), HttpError::Kind::timeout);
}

TEST_F(HttpClientTest, DroppedConnectionIsAnError) {
    server_.on("POST", "/upload", LoopbackReply::dropped());

    const HttpResult result = exchange(requestTo("/upload", HttpMethod::Post));

    EXPECT_EQ(errorKindOf(result), HttpError::Kind::other);
    // One request means that the client did not quietly repeat the POST after losing the
    // connection, which could have made the server act twice.
    EXPECT_EQ(server_.requestCount(), 1u);
}

TEST_F(HttpClientTest, UnusableUrlsAreBadUrlErrors) {
    const std::string port = std::to_string(server_.port());
    // Empty text, plain words, a missing scheme, two schemes other than HTTP, and a URL without a
    // host. Two of them name the live server's port, so the request count below would reveal a
    // connection that got through as HTTP.
    for (const std::string& url :
         std::vector<std::string>{"", "not a url", "127.0.0.1:" + port + "/home",
                                  "ftp://127.0.0.1:" + port + "/home", "file:///etc/passwd", "http://"}) {
        HttpRequest request;
        request.url = url;

        EXPECT_EQ(errorKindOf(exchange(request)), HttpError::Kind::badUrl) << url;
    }
    EXPECT_EQ(server_.requestCount(), 0u);
}

TEST_F(HttpClientTest, HttpsToAServerWithoutTlsIsATlsError) {
    HttpRequest request;
    // The port does accept connections, so the failure comes from the TLS handshake and must not
    // be reported as a refused connection.
    request.url = "https://127.0.0.1:" + std::to_string(server_.port()) + "/home";

    EXPECT_EQ(errorKindOf(exchange(request)), HttpError::Kind::tls);
}

TEST_F(HttpClientTest, GetFollowsRedirects) {
    server_.on("GET", "/old", LoopbackReply::redirect("/new"));
    server_.on("GET", "/new", LoopbackReply::json(R"({"moved":true})"));

    const HttpResponse response = responseOf(exchange(requestTo("/old")));

    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, R"({"moved":true})");
    // The response holds the headers of the last reply alone; the Location of the redirect before
    // it must not be mixed in.
    EXPECT_EQ(response.header("Location"), std::nullopt);
    EXPECT_EQ(server_.requestCount(), 2u);
}

TEST_F(HttpClientTest, OtherMethodsGetTheRedirectAsTheirReply) {
    for (const HttpMethod method : {HttpMethod::Post, HttpMethod::Put, HttpMethod::Delete}) {
        // Resets the count for each method, so that the 1 expected below belongs to this request.
        server_.clearRequests();
        // A 307 asks for the same method and body to be sent again. The client leaves that
        // decision to the caller for methods that may change data.
        server_.on(std::string(rawValue(method)), "/old", LoopbackReply::redirect("/new", 307));
        HttpRequest request = requestTo("/old", method);
        request.jsonBody = "{}";

        const HttpResponse response = responseOf(exchange(request));

        EXPECT_EQ(response.status, 307);
        EXPECT_THAT(response.header("Location"), Optional(std::string("/new")));
        EXPECT_EQ(server_.requestCount(), 1u);
    }
}

TEST_F(HttpClientTest, BodyInADeclaredCharsetArrivesAsUtf8) {
    // In ISO-8859-1 the byte E9 is an accented e, which becomes the two bytes C3 A9 in UTF-8. The
    // quotes around the charset name must be accepted.
    server_.on(
        "GET", "/latin1",
        LoopbackReply::json("caf\xE9").withHeader("Content-Type", "text/plain; charset=\"ISO-8859-1\""));
    // A charset that is not known leaves the bytes as they came, so E9 stays E9 and the exchange
    // does not fail.
    server_.on("GET", "/unknown",
               LoopbackReply::json("caf\xE9").withHeader("Content-Type", "text/plain; charset=x-nope"));
    server_.on("GET", "/utf8", LoopbackReply::json("caf\xC3\xA9"));

    EXPECT_EQ(responseOf(exchange(requestTo("/latin1"))).body, "caf\xC3\xA9");
    EXPECT_EQ(responseOf(exchange(requestTo("/unknown"))).body, "caf\xE9");
    EXPECT_EQ(responseOf(exchange(requestTo("/utf8"))).body, "caf\xC3\xA9");
}

TEST_F(HttpClientTest, ExchangesRunTogetherAndCompleteInTheOrderTheyFinish) {
    server_.on("GET", "/slow", LoopbackReply::json("slow").after(400ms));
    server_.on("GET", "/fast", LoopbackReply::json("fast"));
    std::vector<std::string> completed;
    // Needs no lock, because these completions all run on the main thread, within runUntil()
    // below.
    const auto record = [&](HttpResult result) { completed.push_back(responseOf(result).body); };

    HttpClient().send(requestTo("/slow"), record);
    // Waits until the slow request has reached the server, so it is certain to have started first.
    // If exchanges ran one after another, the slow reply would be recorded first.
    ASSERT_TRUE(server_.waitForRequests(1));
    for (int i = 0; i < 4; ++i) {
        HttpClient().send(requestTo("/fast"), record);
    }

    ASSERT_TRUE(RunLoop::main().runUntil([&] { return completed.size() == 5; }));
    EXPECT_THAT(completed, ElementsAre("fast", "fast", "fast", "fast", "slow"));
}

TEST_F(HttpClientTest, CompletionRunsOnTheQueueTheCallerNames) {
    server_.on("GET", "/home", LoopbackReply::json("{}"));
    const auto mainThread = std::this_thread::get_id();
    std::optional<std::thread::id> mainCompletionThread;
    std::optional<std::thread::id> workerCompletionThread;
    // Atomic because a worker thread sets it while the main thread polls it. The thread id is
    // stored before the flag, so once the flag reads true the main thread can read the id.
    std::atomic<bool> workerDone{false};

    HttpClient().send(requestTo("/home"),
                      [&](HttpResult) { mainCompletionThread = std::this_thread::get_id(); });
    HttpClient().send(
        requestTo("/home"),
        [&](HttpResult) {
            workerCompletionThread = std::this_thread::get_id();
            workerDone = true;
        },
        DispatchQueue::make("test.completions"));

    // The main completion's id needs no such flag, as it is written and read on the main thread.
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return mainCompletionThread && workerDone; }));
    EXPECT_EQ(*mainCompletionThread, mainThread);
    EXPECT_NE(*workerCompletionThread, mainThread);
}

TEST_F(HttpClientTest, ExchangeInFlightKeepsAVirtualClockFromJumping) {
    VirtualClock::install(Clock::time_point(1'700'000'000s));
    server_.on("GET", "/slow", LoopbackReply::json("{}").after(300ms));
    bool timerFired = false;
    bool timerFiredBeforeReply = false;
    bool replied = false;
    // An hour ahead in virtual time. With nothing else to wait for, a virtual clock can jump
    // straight to this timer, so it would fire early if the exchange did not hold the clock back.
    RunLoop::main().schedule(Clock::currentTime() + 1h, [&] { timerFired = true; });

    HttpClient().send(requestTo("/slow"), [&](HttpResult) {
        replied = true;
        // Records the order at the moment of the reply, since the timer has fired in any case by
        // the time the checks run.
        timerFiredBeforeReply = timerFired;
    });
    const bool completed = RunLoop::main().runUntil([&] { return replied; });
    // With the reply in, the clock is free to jump and the timer fires at once. Waiting for it
    // also keeps the timer from outliving the locals it refers to.
    const bool drained = RunLoop::main().runUntil([&] { return timerFired; });
    // Comes before the assertions because a failed ASSERT leaves the test at once and would leave
    // the virtual clock installed for later tests.
    Clock::install(nullptr);

    ASSERT_TRUE(completed);
    ASSERT_TRUE(drained);
    EXPECT_FALSE(timerFiredBeforeReply);
}

TEST_F(HttpClientTest, NothingOfTheRequestOrReplyIsLogged) {
    auto sink = std::make_shared<CapturingLogSink>();
    Logger::addSink(sink);
    // Each part of the exchange that could reach a log, namely reply body, query, header and
    // request body, carries its own marker, so a failure tells which part leaked.
    server_.on("POST", "/login", LoopbackReply::json(R"({"token":"reply-secret-7f3a"})", 401));
    HttpRequest request = requestTo("/login", HttpMethod::Post);
    request.query = {{"merchant_id", "query-secret-91c2"}};
    request.headers = {{"auth-token", "header-secret-5d0e"}};
    request.jsonBody = R"({"password":"body-secret-b8e4"})";

    exchange(request);
    // Repeats the request against port 1, where no server is expected, so that messages logged on
    // a failed connection are covered as well. The query belongs to the URL, which makes it easy
    // to log by accident in an error.
    HttpRequest refused = request;
    refused.url = "http://127.0.0.1:1/login";
    exchange(refused);

    for (const char* secret :
         {"reply-secret-7f3a", "query-secret-91c2", "header-secret-5d0e", "body-secret-b8e4"}) {
        EXPECT_FALSE(sink->contains(secret)) << secret;
    }
}

}  // namespace
}  // namespace vyn
