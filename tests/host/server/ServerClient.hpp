/*
 * Wraps an HTTP client so that a test can call the server in one line and look at a status and
 * parsed JSON. The request methods add the same headers and pass their result through read, which
 * reports a failed connection as data instead of throwing.
 */
#pragma once

#include <httplib.h>

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "server/ScoringServer.hpp"

namespace vyn::test {

// A synchronous client of a ScoringServer on loopback, for the server's own tests.
class ServerClient {
public:
    using Json = nlohmann::json;

    struct Reply {
        int status = 0;
        Json body;
        // False when no reply came (the connection was dropped).
        bool arrived = false;
    };

    // The port is read once, here, so the server must already be listening. The 5 s timeout turns
    // a hanging request into a failed one.
    explicit ServerClient(const ScoringServer& server) : http_("127.0.0.1", server.port()) {
        http_.set_read_timeout(5, 0);
    }

    Reply get(const std::string& pathAndQuery, const std::string& token = "") {
        return read(http_.Get(pathAndQuery, headers(token)));
    }
    Reply post(const std::string& path, const Json& body, const std::string& token = "") {
        return read(http_.Post(path, headers(token), body.dump(), "application/json"));
    }
    // Sends the text unchanged, for bodies that are deliberately not valid JSON.
    Reply postText(const std::string& path, const std::string& body, const std::string& token = "") {
        return read(http_.Post(path, headers(token), body, "application/json"));
    }
    Reply remove(const std::string& path, const Json& body, const std::string& token = "") {
        return read(http_.Delete(path, headers(token), body.dump(), "application/json"));
    }

    // Validates the server's merchant pair and returns the session's auth token.
    std::string login(const ScoringServer& server) {
        const auto reply = post("/v4/users/login/validate_merchant_user_token",
                                {{"body", ""},
                                 {"merchant_id", server.settings().merchantId},
                                 {"merchant_user_token", server.settings().merchantUserToken}});
        return reply.body["user"]["auth_token"].get<std::string>();
    }

private:
    static httplib::Headers headers(const std::string& token) {
        return {{"auth-token", token}, {"platform", "iOS"}};
    }

    static Reply read(const httplib::Result& result) {
        if (!result) {
            return {};
        }
        // With exceptions turned off, a body that is not JSON becomes a discarded value and the
        // status still reaches the test.
        auto body = Json::parse(result->body, nullptr, false);
        return {result->status, std::move(body), true};
    }

    httplib::Client http_;
};

}  // namespace vyn::test
