#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vyn {

// Percent-encoding of URL parts (RFC 3986). Each character set lists what may stay literal in that part of a
// URL; everything else is written as %XX of its UTF-8 bytes.
class PercentEncoding {
public:
    enum class Allowed {
        urlQuery,        // what a query may hold: unreserved, sub-delimiters, ":", "@", "/", "?"
        urlQueryValue,   // a query item's name or value: as urlQuery without "&", "=", "+" and "#"
        urlPath,         // unreserved, sub-delimiters, ":", "@", "/"
        urlPathSegment,  // as urlPath without "/"
        urlFragment,     // as urlQuery
        urlHost,         // unreserved, sub-delimiters, ":", "[", "]"
        urlUser,         // unreserved, sub-delimiters
        urlPassword,     // unreserved, sub-delimiters
    };

    // The text with every byte outside `allowed` percent-encoded (upper-case hex digits).
    static std::string encode(std::string_view text, Allowed allowed);
    // The decoded text; nothing when a "%" is not followed by two hex digits.
    static std::optional<std::string> decode(std::string_view text);
    // True when `text` holds only characters of `allowed` and well-formed %XX escapes.
    static bool isValidEncoded(std::string_view text, Allowed allowed);
};

}  // namespace vyn
