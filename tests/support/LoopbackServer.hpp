#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/LoopbackReply.hpp"
#include "support/RecordedRequest.hpp"

namespace vyn::test {

// An HTTP server inside the test process, listening on a free port of 127.0.0.1 from construction until
// destruction. Each route (method + exact path, query ignored) answers with a scripted reply; a route
// without a script gets the fallback (404 with an empty body unless set). Every request is recorded
// before it is answered. Each connection carries one request ("Connection: close"). All members are
// thread-safe; the server answers on its own threads, so a test drives the client on the main run loop
// as usual.
//
//     LoopbackServer server;
//     server.on("GET", "/home", LoopbackReply::json(R"({"status":true})"));
//     ... send a request to server.url("/home") ...
//     EXPECT_EQ(server.lastRequest()->queryValue("version"), "2");
class LoopbackServer {
public:
    // Builds the reply from the request (an echo, a count of calls, a reply that changes over time).
    using Responder = std::function<LoopbackReply(const RecordedRequest&)>;

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const;
    // "http://127.0.0.1:<port>", without a trailing slash.
    std::string baseUrl() const;
    // The base URL followed by `path`, which starts with "/".
    std::string url(std::string_view path) const;

    // Scripts a route; a later script of the same route replaces the earlier one.
    void on(std::string method, std::string path, LoopbackReply reply);
    void on(std::string method, std::string path, Responder responder);
    // The answer of every route without a script.
    void otherwise(LoopbackReply reply);

    std::vector<RecordedRequest> requests() const;
    std::size_t requestCount() const;
    std::optional<RecordedRequest> lastRequest() const;
    void clearRequests();
    // Waits in real time until at least `count` requests have been received; false on timeout.
    bool waitForRequests(std::size_t count,
                         std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace vyn::test
