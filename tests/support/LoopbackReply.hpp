#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace vyn::test {

// What the loopback server answers on a route. Header fields are sent as given (repeated names kept);
// "Content-Type: application/json" is added when no field names a content type.
struct LoopbackReply {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // Real time the server waits before answering (or dropping); cut short when the server stops.
    std::chrono::milliseconds delay{0};
    // Closes the connection without sending a single byte, as a server that vanished mid-exchange.
    bool dropConnection = false;

    static LoopbackReply json(std::string body, int status = 200) {
        LoopbackReply reply;
        reply.status = status;
        reply.body = std::move(body);
        return reply;
    }
    static LoopbackReply dropped() {
        LoopbackReply reply;
        reply.dropConnection = true;
        return reply;
    }
    // A redirect to `location` (absolute, or a path on the same server).
    static LoopbackReply redirect(std::string location, int status = 302) {
        LoopbackReply reply;
        reply.status = status;
        reply.headers.emplace_back("Location", std::move(location));
        return reply;
    }

    LoopbackReply& withHeader(std::string name, std::string value) {
        headers.emplace_back(std::move(name), std::move(value));
        return *this;
    }
    LoopbackReply& after(std::chrono::milliseconds wait) {
        delay = wait;
        return *this;
    }
};

}  // namespace vyn::test
