#include "net/HttpRequest.hpp"

#include <string_view>

namespace vyn {
namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// Every byte but the unreserved ones is escaped, blanks included ("%20", not '+'), so no server can read
// a '+' or a blank differently from what was meant.
void appendPercentEncoded(std::string& out, std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (isUnreserved(byte)) {
            out.push_back(character);
        } else {
            out.push_back('%');
            out.push_back(kHexDigits[byte >> 4]);
            out.push_back(kHexDigits[byte & 0x0F]);
        }
    }
}

}  // namespace

std::string HttpRequest::encodedQuery() const {
    std::string encoded;
    for (const auto& [name, value] : query) {
        if (!encoded.empty()) {
            encoded.push_back('&');
        }
        appendPercentEncoded(encoded, name);
        encoded.push_back('=');
        appendPercentEncoded(encoded, value);
    }
    return encoded;
}

}  // namespace vyn
