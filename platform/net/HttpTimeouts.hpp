#pragma once

#include <chrono>

namespace vyn {

// Limits of one exchange, in real time. `connect` bounds name resolution plus the TCP and TLS handshakes;
// `total` bounds the whole exchange, redirects included.
struct HttpTimeouts {
    std::chrono::milliseconds connect = std::chrono::seconds(15);
    std::chrono::milliseconds total = std::chrono::seconds(60);
};

}  // namespace vyn
