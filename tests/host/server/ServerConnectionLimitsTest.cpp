#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "RunningServer.hpp"
#include "ServerClient.hpp"
#include "TestDrive.hpp"

namespace vyn::test {
namespace {

constexpr std::size_t kSmallLimit = 64 * 1024;

ServerSettings smallLimit() {
    ServerSettings settings;
    settings.maxBodyBytes = kSmallLimit;
    return settings;
}

// An open TCP connection to the server that sends what it is told and nothing else.
class RawConnection {
public:
    explicit RawConnection(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawConnection() { ::close(socket_); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool connected() const { return connected_; }
    void send(const std::string& text) { (void)::send(socket_, text.data(), text.size(), MSG_NOSIGNAL); }
    // Reads until the end of the reply's head, so a kept-alive connection goes back to waiting.
    void readHead() {
        std::string read;
        char buffer[4096];
        while (read.find("\r\n\r\n") == std::string::npos) {
            const auto got = ::recv(socket_, buffer, sizeof buffer, 0);
            if (got <= 0) {
                return;
            }
            read.append(buffer, static_cast<std::size_t>(got));
        }
    }

private:
    int socket_;
    bool connected_ = false;
};

// Posts `body` in chunks of at most 16 KB, without stating its length.
ServerClient::Reply postChunked(const ScoringServer& server, const std::string& token,
                                const std::string& body) {
    httplib::Client http("127.0.0.1", server.port());
    http.set_read_timeout(10, 0);
    const auto result = http.Post(
        "/trips", {{"auth-token", token}, {"platform", "iOS"}},
        [&](std::size_t offset, httplib::DataSink& sink) {
            if (offset >= body.size()) {
                sink.done();
                return true;
            }
            return sink.write(body.data() + offset, std::min<std::size_t>(16 * 1024, body.size() - offset));
        },
        "application/json");
    if (!result) {
        return {};
    }
    return {result->status, nlohmann::json::parse(result->body, nullptr, false), true};
}

TEST(ServerConnectionLimitsTest, ChunkedBodyIsHeldToTheSizeLimit) {
    RunningServer server(smallLimit());
    ASSERT_TRUE(server.started);
    ServerClient client(server);
    const auto token = client.login(server);
    const auto upload = uploadBody("trip-1", testDrive(steady(40, 3))).dump();
    ASSERT_LT(upload.size(), kSmallLimit);

    const auto withinLimit = postChunked(server, token, upload);
    EXPECT_EQ(withinLimit.status, 200);
    ASSERT_EQ(server.trips().size(), 1u);

    // Still valid JSON once read whole: only the limit can refuse it.
    const auto overLimit = postChunked(
        server, token,
        uploadBody("trip-2", testDrive(steady(40, 3))).dump() + std::string(4 * kSmallLimit, ' '));
    // The server answers and closes while the client may still be sending: the client may see the reply or a
    // cut connection, but the server refused it as too large either way.
    if (overLimit.arrived) {
        EXPECT_EQ(overLimit.status, 413);
        EXPECT_EQ(overLimit.body.value("msg", ""), "The request body is too large.");
    }
    EXPECT_EQ(server.requests().back().status, 413);
    EXPECT_EQ(server.trips().size(), 1u);
}

TEST(ServerConnectionLimitsTest, IdleSilentAndStalledConnectionsLeaveRequestsAnswered) {
    RunningServer server;
    ASSERT_TRUE(server.started);
    const auto opened = std::chrono::steady_clock::now();
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < 100; ++i) {
        held.push_back(std::make_unique<RawConnection>(server.port()));
    }
    for (int i = 0; i < 4; ++i) {
        auto stalled = std::make_unique<RawConnection>(server.port());
        stalled->send("POST /trips HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Le");
        held.push_back(std::move(stalled));
        auto keptAlive = std::make_unique<RawConnection>(server.port());
        keptAlive->send("GET /v4/phone_countries HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        keptAlive->readHead();
        held.push_back(std::move(keptAlive));
    }
    for (const auto& connection : held) {
        ASSERT_TRUE(connection->connected());
    }

    // Starved, a request waits for the held connections to time out one worker at a time: minutes.
    httplib::Client client("127.0.0.1", server.port());
    for (int attempt = 0; attempt < 3; ++attempt) {
        const auto asked = std::chrono::steady_clock::now();
        const auto reply = client.Get("/v4/phone_countries");
        const auto waited = std::chrono::steady_clock::now() - asked;
        ASSERT_TRUE(reply) << "attempt " << attempt << ": " << httplib::to_string(reply.error());
        EXPECT_EQ(reply->status, 200);
        EXPECT_LT(waited, std::chrono::seconds(5)) << "attempt " << attempt;
    }
    // A burst of connections is taken at once, not a few at a time with the kernel's retries in between.
    EXPECT_LT(std::chrono::steady_clock::now() - opened, std::chrono::seconds(5));
}

}  // namespace
}  // namespace vyn::test
