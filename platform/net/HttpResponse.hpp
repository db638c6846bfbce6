#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/HttpFields.hpp"

namespace vyn {

// A reply as received, whatever its status: a 404 or a 500 is a reply like a 200.
struct HttpResponse {
    int status = 0;
    // Every header field of the final reply (after redirects), in the order received, repeated names kept.
    HttpFields headers;
    // The body as UTF-8 text, converted from the charset the reply declares (UTF-8 when it declares none).
    std::string body;

    // The first header field of that name (case-insensitive), if any.
    std::optional<std::string> header(std::string_view name) const {
        return firstFieldIgnoringCase(headers, name);
    }
};

}  // namespace vyn
