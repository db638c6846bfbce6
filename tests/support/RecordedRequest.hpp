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
    // Header fields as received, repeated names kept. Their order is not the order sent: the HTTP library
    // underneath files them by name.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // The first header field of that name (names compare case-insensitively), if any.
    std::optional<std::string> header(std::string_view name) const;
    // The first query parameter of that name, if any.
    std::optional<std::string> queryValue(std::string_view name) const;
};

}  // namespace vyn::test
