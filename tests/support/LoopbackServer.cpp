#include "support/LoopbackServer.hpp"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

namespace vyn::test {
namespace {

constexpr std::string_view kLoopbackHost = "127.0.0.1";

// Fields the HTTP library files among the request headers although no client sent them.
constexpr std::array<std::string_view, 4> kLibraryFields = {"REMOTE_ADDR", "REMOTE_PORT", "LOCAL_ADDR",
                                                            "LOCAL_PORT"};

bool equalsIgnoringCase(std::string_view left, std::string_view right) {
    return std::equal(left.begin(), left.end(), right.begin(), right.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

int hexValue(char digit) {
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    const int lower = std::tolower(static_cast<unsigned char>(digit));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// Form decoding: "%XX" is a byte, '+' a blank; a malformed escape stays as it is.
std::string formDecode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded.push_back(' ');
        } else if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
                   hexValue(text[i + 2]) >= 0) {
            decoded.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
            i += 2;
        } else {
            decoded.push_back(text[i]);
        }
    }
    return decoded;
}

std::vector<std::pair<std::string, std::string>> parseQuery(std::string_view target) {
    std::vector<std::pair<std::string, std::string>> query;
    const auto questionMark = target.find('?');
    if (questionMark == std::string_view::npos) {
        return query;
    }
    std::string_view rest = target.substr(questionMark + 1);
    while (!rest.empty()) {
        const auto ampersand = rest.find('&');
        const std::string_view pair = rest.substr(0, ampersand);
        if (!pair.empty()) {
            const auto equals = pair.find('=');
            query.emplace_back(formDecode(pair.substr(0, equals)), equals == std::string_view::npos
                                                                       ? std::string()
                                                                       : formDecode(pair.substr(equals + 1)));
        }
        rest = ampersand == std::string_view::npos ? std::string_view() : rest.substr(ampersand + 1);
    }
    return query;
}

RecordedRequest record(const httplib::Request& request) {
    RecordedRequest recorded;
    recorded.method = request.method;
    recorded.path = request.path;
    recorded.target = request.target;
    recorded.query = parseQuery(request.target);
    for (const auto& [name, value] : request.headers) {
        const bool addedByLibrary = std::any_of(kLibraryFields.begin(), kLibraryFields.end(),
                                                [&](std::string_view field) { return field == name; });
        if (!addedByLibrary) {
            recorded.headers.emplace_back(name, value);
        }
    }
    recorded.body = request.body;
    return recorded;
}

int portOf(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET) {
        return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    }
    if (address.ss_family == AF_INET6) {
        return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    }
    return -1;
}

// The HTTP library does not hand its socket to a handler. Client and server share this process, so the
// server's end of the connection is the one open socket whose own port is the server's and whose peer's
// port is the client's; shutting it down makes the client see the connection close before any byte.
void dropConnection(int serverPort, int clientPort) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        int descriptor = -1;
        try {
            descriptor = std::stoi(entry.path().filename().string());
        } catch (const std::exception&) {
            continue;
        }
        sockaddr_storage local{};
        sockaddr_storage peer{};
        socklen_t localLength = sizeof local;
        socklen_t peerLength = sizeof peer;
        if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&local), &localLength) != 0 ||
            getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0) {
            continue;
        }
        if (portOf(local) == serverPort && portOf(peer) == clientPort) {
            shutdown(descriptor, SHUT_RDWR);
            return;
        }
    }
}

void write(const LoopbackReply& reply, httplib::Response& response) {
    response.status = reply.status;
    bool hasContentType = false;
    for (const auto& [name, value] : reply.headers) {
        hasContentType = hasContentType || equalsIgnoringCase(name, "Content-Type");
        response.headers.emplace(name, value);
    }
    if (!hasContentType && !reply.body.empty()) {
        response.headers.emplace("Content-Type", "application/json");
    }
    response.body = reply.body;
}

}  // namespace

struct LoopbackServer::Impl {
    httplib::Server server;
    std::thread listener;
    int port = 0;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::map<std::pair<std::string, std::string>, Responder> routes;
    LoopbackReply fallback = LoopbackReply::json("", 404);
    std::vector<RecordedRequest> received;
    bool stopping = false;

    void handle(const httplib::Request& request, httplib::Response& response) {
        RecordedRequest recorded = record(request);
        Responder responder;
        LoopbackReply reply;
        {
            std::lock_guard lock(mutex);
            received.push_back(recorded);
            const auto route = routes.find({recorded.method, recorded.path});
            if (route != routes.end()) {
                responder = route->second;
            } else {
                reply = fallback;
            }
        }
        changed.notify_all();
        if (responder) {
            try {
                reply = responder(recorded);
            } catch (const std::exception& failure) {
                reply = LoopbackReply::json(failure.what(), 500);
            }
        }
        if (reply.delay.count() > 0) {
            std::unique_lock lock(mutex);
            changed.wait_for(lock, reply.delay, [this] { return stopping; });
        }
        if (reply.dropConnection) {
            dropConnection(request.local_port, request.remote_port);
            return;
        }
        write(reply, response);
    }
};

LoopbackServer::LoopbackServer() : impl_(std::make_unique<Impl>()) {
    auto handler = [impl = impl_.get()](const httplib::Request& request, httplib::Response& response) {
        impl->handle(request, response);
    };
    const std::string everyPath = ".*";
    impl_->server.Get(everyPath, handler);
    impl_->server.Post(everyPath, handler);
    impl_->server.Put(everyPath, handler);
    impl_->server.Patch(everyPath, handler);
    impl_->server.Delete(everyPath, handler);
    impl_->server.Options(everyPath, handler);
    impl_->server.set_keep_alive_timeout(1);

    impl_->port = impl_->server.bind_to_any_port(std::string(kLoopbackHost));
    if (impl_->port <= 0) {
        throw std::runtime_error("the loopback server found no free port");
    }
    impl_->listener = std::thread([impl = impl_.get()] { impl->server.listen_after_bind(); });
    // stop() only takes effect once the accept loop runs, so do not hand out a server before it does.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!impl_->server.is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

LoopbackServer::~LoopbackServer() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    impl_->changed.notify_all();
    impl_->server.stop();
    impl_->listener.join();
}

int LoopbackServer::port() const {
    return impl_->port;
}

std::string LoopbackServer::baseUrl() const {
    return "http://" + std::string(kLoopbackHost) + ":" + std::to_string(impl_->port);
}

std::string LoopbackServer::url(std::string_view path) const {
    return baseUrl() + std::string(path);
}

void LoopbackServer::on(std::string method, std::string path, LoopbackReply reply) {
    on(std::move(method), std::move(path),
       [reply = std::move(reply)](const RecordedRequest&) { return reply; });
}

void LoopbackServer::on(std::string method, std::string path, Responder responder) {
    std::lock_guard lock(impl_->mutex);
    impl_->routes[{std::move(method), std::move(path)}] = std::move(responder);
}

void LoopbackServer::otherwise(LoopbackReply reply) {
    std::lock_guard lock(impl_->mutex);
    impl_->fallback = std::move(reply);
}

std::vector<RecordedRequest> LoopbackServer::requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->received;
}

std::size_t LoopbackServer::requestCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->received.size();
}

std::optional<RecordedRequest> LoopbackServer::lastRequest() const {
    std::lock_guard lock(impl_->mutex);
    if (impl_->received.empty()) {
        return std::nullopt;
    }
    return impl_->received.back();
}

void LoopbackServer::clearRequests() {
    std::lock_guard lock(impl_->mutex);
    impl_->received.clear();
}

bool LoopbackServer::waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(impl_->mutex);
    return impl_->changed.wait_for(lock, timeout, [&] { return impl_->received.size() >= count; });
}

}  // namespace vyn::test
