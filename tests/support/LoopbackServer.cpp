/*
 * Runs a scripted HTTP server inside the test process. The listener thread accepts connections,
 * and each one is read through a stream that keeps the raw bytes. The handler records the request
 * and picks the scripted responder or the fallback under one mutex, then builds the reply, delays
 * it or drops the connection without blocking other requests. A thread-local pointer leads from
 * the library's handler back to the connection it serves. Shutdown must first release delayed
 * replies, then stop the server and join the listener.
 */
#include "support/LoopbackServer.hpp"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

namespace vyn::test {
namespace {

constexpr std::string_view kLoopbackHost = "127.0.0.1";

// Gives 0 to 15, or -1 for a character that is no hex digit: 'F' is lowered to 'f' and gives 5 +
// 10 = 15.
int hexValue(char digit) {
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    // The cast matters: tolower() is undefined for a negative char, which a byte above 127 can be.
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
            // "%2F" gives 2 * 16 + 15 = 47, the code of '/'. A cut-off escape such as "%2" at the
            // end never gets here, as the bounds check needs both digits.
            decoded.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
            i += 2;
        } else {
            decoded.push_back(text[i]);
        }
    }
    return decoded;
}

// Keeps the order and repeated names. Splitting comes before decoding, so an escaped %26 or %3D
// inside a value doesn't cut it. Empty pieces are skipped and only the first '=' splits:
// "?a=1&&b&c=x=y" gives a with "1", b with an empty value and c with "x=y".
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

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// The header fields of a raw request head, in the order sent, empty values included (the HTTP library's
// own parser files fields by name and skips empty ones).
std::vector<std::pair<std::string, std::string>> parseHeaderFields(std::string_view head) {
    std::vector<std::pair<std::string, std::string>> fields;
    std::size_t lineStart = head.find("\r\n");
    while (lineStart != std::string_view::npos && lineStart + 2 < head.size()) {
        lineStart += 2;
        const auto lineEnd = head.find("\r\n", lineStart);
        // head() cuts off the closing blank line, so the last field has no line break after it:
        // lineEnd is npos, substr() takes the rest, and the loop ends.
        const std::string_view line = head.substr(lineStart, lineEnd - lineStart);
        if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            fields.emplace_back(std::string(line.substr(0, colon)),
                                std::string(trimmed(line.substr(colon + 1))));
        }
        lineStart = lineEnd;
    }
    return fields;
}

RecordedRequest record(const httplib::Request& request, std::string_view head) {
    RecordedRequest recorded;
    recorded.method = request.method;
    recorded.path = request.path;
    recorded.target = request.target;
    // Parsed from the raw target, since path comes without the query and already decoded.
    recorded.query = parseQuery(request.target);
    recorded.headers = parseHeaderFields(head);
    recorded.body = request.body;
    return recorded;
}

std::string addressText(const sockaddr_storage& address, int& port) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address.ss_family == AF_INET) {
        const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(address);
        port = ntohs(ipv4.sin_port);
        inet_ntop(AF_INET, &ipv4.sin_addr, text.data(), text.size());
    } else if (address.ss_family == AF_INET6) {
        const auto& ipv6 = reinterpret_cast<const sockaddr_in6&>(address);
        port = ntohs(ipv6.sin6_port);
        inet_ntop(AF_INET6, &ipv6.sin6_addr, text.data(), text.size());
    }
    return text.data();
}

// A connection's socket that keeps every byte it reads, so the handler sees the request head exactly as
// sent and can close the connection itself.
class RecordingSocketStream final : public httplib::Stream {
public:
    // The socket is only borrowed: RecordingServer closes it once the stream is done with it.
    explicit RecordingSocketStream(socket_t socket) : socket_(socket) {}

    bool is_readable() const override { return waitFor(POLLIN); }
    bool is_writable() const override { return waitFor(POLLOUT); }

    ssize_t read(char* data, std::size_t size) override {
        if (!is_readable()) {
            return -1;
        }
        const ssize_t count = recv(socket_, data, size, 0);
        if (count > 0) {
            received_.append(data, static_cast<std::size_t>(count));
        }
        return count;
    }

    using httplib::Stream::write;
    ssize_t write(const char* data, std::size_t size) override {
        if (!is_writable()) {
            return -1;
        }
        // MSG_NOSIGNAL turns a write to a connection the client has closed into an error return; a
        // SIGPIPE would by default end the test process.
        return send(socket_, data, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            ip = addressText(address, port);
        }
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            ip = addressText(address, port);
        }
    }

    socket_t socket() const override { return socket_; }

    // The request line and header fields, up to the blank line.
    std::string_view head() const {
        // The view points into received_, and a further read may move that buffer, so callers have
        // to copy what they keep.
        const std::string_view received = received_;
        return received.substr(0, received.find("\r\n\r\n"));
    }

    // Closes both directions at once: the client sees the connection end without a reply.
    void drop() const { shutdown(socket_, SHUT_RDWR); }

private:
    static constexpr int kWaitMilliseconds = 5000;

    bool waitFor(short events) const {
        pollfd descriptor{socket_, events, 0};
        // Both a timeout (0) and an error (-1) count as not ready, and read() and write() then
        // report -1.
        return poll(&descriptor, 1, kWaitMilliseconds) > 0;
    }

    socket_t socket_;
    std::string received_;
};

// The connection whose request the current thread is handling.
thread_local RecordingSocketStream* currentConnection = nullptr;

// Serves one request per connection over a RecordingSocketStream, so every request has its own head.
class RecordingServer final : public httplib::Server {
private:
    bool process_and_close_socket(socket_t socket) override {
        RecordingSocketStream stream(socket);
        // The handler runs inside process_request() on this same thread, so the pointer has to be
        // set before that call and cleared before the stream goes out of scope.
        currentConnection = &stream;
        bool connectionClosed = false;
        process_request(stream, true, connectionClosed, [](httplib::Request&) {});
        currentConnection = nullptr;
        shutdown(socket, SHUT_RDWR);
        // drop() shuts the connection down but leaves the descriptor open, so this is the one
        // place that frees it.
        close(socket);
        return true;
    }
};

void write(const LoopbackReply& reply, httplib::Response& response) {
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) {
        response.headers.emplace(name, value);
    }
    // The library's header map compares names without regard to case.
    if (!reply.body.empty() && !response.has_header("Content-Type")) {
        response.headers.emplace("Content-Type", "application/json");
    }
    response.body = reply.body;
}

}  // namespace

// State shared by the test thread and the server's threads. The mutex guards routes, fallback,
// received and stopping; port is set before the listener starts and only read afterwards.
struct LoopbackServer::Impl {
    RecordingServer server;
    std::thread listener;
    int port = 0;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::map<std::pair<std::string, std::string>, Responder> routes;
    LoopbackReply fallback = LoopbackReply::json("", 404);
    std::vector<RecordedRequest> received;
    bool stopping = false;

    void handle(const httplib::Request& request, httplib::Response& response) {
        RecordedRequest recorded = record(request, currentConnection->head());
        Responder responder;
        LoopbackReply reply;
        {
            std::lock_guard lock(mutex);
            received.push_back(recorded);
            const auto route = routes.find({recorded.method, recorded.path});
            if (route != routes.end()) {
                // Copied so it can run after the lock is released: a responder may call requests()
                // or on() on the same server, which would otherwise deadlock on this mutex.
                responder = route->second;
            } else {
                reply = fallback;
            }
        }
        // Wakes waitForRequests() now, which may thus return while the reply is still pending.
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
            // The wait releases the mutex, so other requests go on meanwhile. Their notifications
            // wake it too, but the predicate sends it back to waiting unless the server is
            // stopping or the delay is over.
            changed.wait_for(lock, reply.delay, [this] { return stopping; });
        }
        if (reply.dropConnection) {
            currentConnection->drop();
            return;
        }
        write(reply, response);
    }
};

LoopbackServer::LoopbackServer() : impl_(std::make_unique<Impl>()) {
    // The raw pointer stays valid because Impl lives on the heap and the destructor joins the
    // listener before freeing it.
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

    // Binding happens here and not on the listener thread, so the port is known when the
    // constructor returns and a failure can still throw with no thread to join.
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
        // Set under the mutex, so a handler between its check and its wait cannot miss the
        // notification; without it, shutdown would sit out the rest of a long delay.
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
    // Wraps the fixed reply in a responder, so handle() deals with one kind of script; each call
    // returns a copy.
    on(std::move(method), std::move(path),
       [reply = std::move(reply)](const RecordedRequest&) { return reply; });
}

void LoopbackServer::on(std::string method, std::string path, Responder responder) {
    std::lock_guard lock(impl_->mutex);
    // A request already in progress keeps its own copy of the old responder; the new one counts
    // from the next lookup.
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
    // The condition is tested before waiting, so requests that came earlier count too: with 2
    // received, a count of 2 returns at once.
    return impl_->changed.wait_for(lock, timeout, [&] { return impl_->received.size() >= count; });
}

}  // namespace vyn::test
