#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vyn::test {

// One request as the loopback server received it.
struct RecordedRequest {
    std::string method;
    // The path without the query, percent-decoded.
    std::string path;
    // The request target exactly as sent, query included and still encoded.
    std::string target;
    // Query parameters decoded ('+' reads as a blank), in the order sent, repeated names kept.
    std::vector<std::pair<std::string, std::string>> query;
    // Header fields in the order sent, repeated names and empty values kept.
    std::vector<std::pair<std::string, std::string>> headers;
    // The body as received. A GET's body is never read: the HTTP library underneath expects none.
    std::string body;

    // The first header field of that name (names compare case-insensitively), if any.
    std::optional<std::string> header(std::string_view name) const;
    // The first query parameter of that name, if any.
    std::optional<std::string> queryValue(std::string_view name) const;
};

}  // namespace vyn::test
