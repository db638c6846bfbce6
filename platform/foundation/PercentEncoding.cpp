/*
 * Encodes, decodes and checks percent-encoded URL parts byte by byte. The three public methods
 * keep no state and share two helpers: isAllowed, which picks the characters that stay literal in
 * a given part, and hexValue, which reads one hex digit. A "%" is in none of the sets, so encode
 * writes it as "%25", and encoding a text twice changes it twice.
 */
#include "foundation/PercentEncoding.hpp"

namespace vyn {
namespace {

bool isUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

bool isSubDelimiter(char c) {
    switch (c) {
        case '!':
        case '$':
        case '&':
        case '\'':
        case '(':
        case ')':
        case '*':
        case '+':
        case ',':
        case ';':
        case '=':
            return true;
        default:
            return false;
    }
}

// Unreserved characters pass in every part; the switch only adds the extras of each one. Non-ASCII
// bytes match nothing here and so are escaped.
bool isAllowed(char c, PercentEncoding::Allowed allowed) {
    using Allowed = PercentEncoding::Allowed;
    if (isUnreserved(c)) {
        return true;
    }
    switch (allowed) {
        case Allowed::urlQuery:
        case Allowed::urlFragment:
            return isSubDelimiter(c) || c == ':' || c == '@' || c == '/' || c == '?';
        case Allowed::urlQueryValue:
            // "&" and "=" separate the items of a query and "+" is often read as a space, so a
            // value must escape them to keep its meaning.
            return (isSubDelimiter(c) && c != '&' && c != '=' && c != '+') || c == ':' || c == '@' ||
                   c == '/' || c == '?';
        case Allowed::urlPath:
            return isSubDelimiter(c) || c == ':' || c == '@' || c == '/';
        case Allowed::urlPathSegment:
            return isSubDelimiter(c) || c == ':' || c == '@';
        case Allowed::urlHost:
            return isSubDelimiter(c) || c == ':' || c == '[' || c == ']';
        case Allowed::urlUser:
        case Allowed::urlPassword:
            return isSubDelimiter(c);
    }
    return false;
}

// The value 0 to 15 of a hex digit in either case, or -1 for any other character, which callers
// test as a negative number.
int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

}  // namespace

std::string PercentEncoding::encode(std::string_view text, Allowed allowed) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (isAllowed(c, allowed)) {
            result.push_back(c);
            continue;
        }
        // char may be signed: without the cast a byte such as 0xC3 could be negative and index
        // outside kHex. With it, the bytes C3 A9 become "%C3%A9".
        const auto byte = static_cast<unsigned char>(c);
        result.push_back('%');
        result.push_back(kHex[byte >> 4]);
        result.push_back(kHex[byte & 0xF]);
    }
    return result;
}

std::optional<std::string> PercentEncoding::decode(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            result.push_back(text[i]);
            continue;
        }
        // Both digits must exist before they are read: "%4" has size 2 and fails at i = 0, while
        // "%41" has size 3 and passes.
        if (i + 2 >= text.size()) {
            return std::nullopt;
        }
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // For "%2F" this is 2 * 16 + 15 = 47, the character "/". The result is raw bytes, not
        // checked to be UTF-8.
        result.push_back(static_cast<char>(high * 16 + low));
        // The loop's own ++i steps over the third character of the escape.
        i += 2;
    }
    return result;
}

bool PercentEncoding::isValidEncoded(std::string_view text, Allowed allowed) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            if (i + 2 >= text.size() || hexValue(text[i + 1]) < 0 || hexValue(text[i + 2]) < 0) {
                return false;
            }
            i += 2;
        } else if (!isAllowed(text[i], allowed)) {
            return false;
        }
    }
    return true;
}

}  // namespace vyn
