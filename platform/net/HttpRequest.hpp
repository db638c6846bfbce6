#pragma once

#include <optional>
#include <string>

#include "net/HttpFields.hpp"
#include "net/HttpMethod.hpp"

namespace vyn {

// One HTTP request as the client sends it.
//
// The query is appended to `url` in the order given, each name and value percent-encoded, so any text
// ('+', '/', '=', '&', blanks, line breaks, non-ASCII) arrives as it was given. Header fields go out in
// the order given; a field with an empty value is sent with that empty value. Every request asks for
// JSON ("Accept: application/json"); a request with a body sends it as "Content-Type: application/json",
// one without a body sends no content type. A field of the caller's named Accept or Content-Type takes
// the place of the default.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpFields query;
    HttpFields headers;
    // JSON text, sent as it is. Any method may carry one (a DELETE does in this system).
    std::optional<std::string> jsonBody;

    // The query as it goes on the wire, without the leading '?': "name=value&name=value".
    std::string encodedQuery() const;
};

}  // namespace vyn
