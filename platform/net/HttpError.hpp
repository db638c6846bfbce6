#pragma once

#include <string>
#include <string_view>

namespace vyn {

// An exchange that produced no reply. `message` says what the transfer layer saw; it never quotes a
// header value, a query value or a body.
struct HttpError {
    enum class Kind {
        refused,  // no connection could be made (refused, unreachable)
        dns,      // the host name did not resolve
        tls,      // the TLS handshake or the certificate check failed
        timeout,  // the connect or the total time-out ran out
        badUrl,   // the URL cannot be parsed or is not http(s)
        other,  // anything else: a dropped connection, a malformed reply, a header field that cannot be sent
    };

    Kind kind = Kind::other;
    std::string message;

    // "<kind>: <message>", for a log line.
    std::string description() const;
};

std::string_view rawValue(HttpError::Kind kind);

}  // namespace vyn
