/*
 * Drives the loopback server through HttpClient, so that scripted routes, the fallback and the
 * request count are seen as a client sees them. Each request goes out from get(), which keeps the
 * main run loop going until the answer is in.
 */
#include <gmock/gmock.h>

#include <optional>

#include "dispatch/RunLoop.hpp"
#include "net/HttpClient.hpp"
#include "support/LoopbackServer.hpp"

namespace vyn {
namespace {

using test::LoopbackReply;
using test::LoopbackServer;
using test::RecordedRequest;

// The fixture every network test leans on: what it answers on routes nobody scripted, and replies built
// from the request.
class LoopbackServerTest : public testing::Test {
protected:
    // The callback fills the optional while the loop runs here. Without a response the caller gets
    // a default HttpResponse, so its checks never read an empty result.
    HttpResponse get(std::string_view path) {
        std::optional<HttpResult> outcome;
        HttpRequest request;
        request.url = server_.url(path);
        HttpClient().send(request, [&](HttpResult result) { outcome = std::move(result); });
        EXPECT_TRUE(RunLoop::main().runUntil([&] { return outcome.has_value(); }));
        return outcome && outcome->hasResponse() ? outcome->response() : HttpResponse{};
    }

    LoopbackServer server_;
};

TEST_F(LoopbackServerTest, UnscriptedRoutesGetTheFallback) {
    server_.on("GET", "/scripted", LoopbackReply::json("{}"));

    EXPECT_EQ(get("/other").status, 404);
    EXPECT_EQ(get("/scripted?with=query").status, 200);

    server_.otherwise(LoopbackReply::json("maintenance", 503));
    EXPECT_EQ(get("/other").status, 503);
    EXPECT_EQ(get("/other").body, "maintenance");
    // Fallback answers count as well: three for /other and one for /scripted.
    EXPECT_EQ(server_.requestCount(), 4u);
}

TEST_F(LoopbackServerTest, ResponderBuildsTheReplyFromTheRequest) {
    server_.on("GET", "/echo", [](const RecordedRequest& request) {
        return LoopbackReply::json(request.queryValue("say").value_or("nothing"));
    });

    // The responder sees the value already decoded, with %20 turned back into a space.
    EXPECT_EQ(get("/echo?say=hello%20there").body, "hello there");
    EXPECT_EQ(get("/echo").body, "nothing");
}

}  // namespace
}  // namespace vyn
