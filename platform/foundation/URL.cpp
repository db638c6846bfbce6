/*
 * Parses, builds and takes apart URLs. make is the central step: it cuts the text into parts,
 * checks each against the characters allowed there and returns nothing at the first bad one. The
 * text is kept as written; path, query and fragment stay percent-encoded, while user, password and
 * host are stored decoded. pathStart_ marks where the path begins in the text, so that
 * appendingPathComponent can swap the path and reparse the result.
 */
#include "foundation/URL.hpp"

#include <charconv>

#include "foundation/PercentEncoding.hpp"

namespace vyn {
namespace {

bool isAlpha(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A host: a bracketed IP literal or a registered name (IPv4 addresses are registered names by syntax).
bool isValidHost(std::string_view host) {
    // Only the form of a bracketed literal is checked: at least one character between the
    // brackets, each a hex digit, ":" or ".".
    if (!host.empty() && host.front() == '[') {
        if (host.size() < 3 || host.back() != ']') {
            return false;
        }
        for (char c : host.substr(1, host.size() - 2)) {
            if (!isDigit(c) && !((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')) && c != ':' && c != '.') {
                return false;
            }
        }
        return true;
    }
    return host.find_first_of("[]:") == std::string_view::npos &&
           PercentEncoding::isValidEncoded(host, PercentEncoding::Allowed::urlHost);
}

// The whole text must be the number: for "80a" parsing stops at the "a" and fails the end test.
// from_chars accepts a minus sign, hence the lower bound.
std::optional<int> parsePort(std::string_view text) {
    int port = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (error != std::errc() || end != text.data() + text.size() || port < 0 || port > 65535) {
        return std::nullopt;
    }
    return port;
}

}  // namespace

// A letter first, then letters, digits, "+", "-" or ".".
bool URL::isValidScheme(std::string_view scheme) {
    if (scheme.empty() || !isAlpha(scheme.front())) {
        return false;
    }
    for (char c : scheme) {
        if (!isAlpha(c) && !isDigit(c) && c != '+' && c != '-' && c != '.') {
            return false;
        }
    }
    return true;
}

std::optional<URL> URL::make(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    URL url;
    url.text_ = std::string(text);
    // A shrinking view into the caller's text, not into text_; the pointer difference that gives
    // pathStart_ relies on that.
    std::string_view rest = text;

    // Pass 1: fragment and query, split off from the end.
    if (auto hash = rest.find('#'); hash != std::string_view::npos) {
        // The fragment must go before the query, because it may itself hold a "?": in "a#b?c" the
        // fragment is "b?c" and there is no query.
        auto fragment = rest.substr(hash + 1);
        if (!PercentEncoding::isValidEncoded(fragment, PercentEncoding::Allowed::urlFragment)) {
            return std::nullopt;
        }
        url.fragment_ = std::string(fragment);
        rest = rest.substr(0, hash);
    }
    if (auto question = rest.find('?'); question != std::string_view::npos) {
        auto query = rest.substr(question + 1);
        if (!PercentEncoding::isValidEncoded(query, PercentEncoding::Allowed::urlQuery)) {
            return std::nullopt;
        }
        url.query_ = std::string(query);
        rest = rest.substr(0, question);
    }

    // Pass 2: the scheme, when a ":" comes before the first "/".
    if (auto colon = rest.find(':'); colon != std::string_view::npos && colon < rest.find('/')) {
        // Without any "/" the find gives npos, which is greater than each colon index, so
        // "mailto:x" has a scheme too. A bad scheme fails the whole URL instead of being read as a
        // path.
        auto scheme = rest.substr(0, colon);
        if (!isValidScheme(scheme)) {
            return std::nullopt;
        }
        url.scheme_ = std::string(scheme);
        rest = rest.substr(colon + 1);
    }

    // Pass 3: the authority after "//": [user[:password]@]host[:port].
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        auto authorityEnd = rest.find('/');
        auto authority = rest.substr(0, authorityEnd);
        // Must run while authority still spans everything up to the path, because the lines below
        // cut the user info off it.
        rest = rest.substr(authority.size());
        // The last "@" ends the user info. An earlier one falls into the user or password, where a
        // literal "@" is not allowed, so the URL is refused.
        if (auto at = authority.rfind('@'); at != std::string_view::npos) {
            auto userInfo = authority.substr(0, at);
            authority = authority.substr(at + 1);
            // The first ":" splits user from password; another one must be written as "%3A".
            auto colon = userInfo.find(':');
            auto user = userInfo.substr(0, colon);
            if (!PercentEncoding::isValidEncoded(user, PercentEncoding::Allowed::urlUser)) {
                return std::nullopt;
            }
            // The check above already proved the escapes well-formed, so the fallback is not
            // reached.
            url.user_ = PercentEncoding::decode(user).value_or(std::string());
            if (colon != std::string_view::npos) {
                auto password = userInfo.substr(colon + 1);
                if (!PercentEncoding::isValidEncoded(password, PercentEncoding::Allowed::urlPassword)) {
                    return std::nullopt;
                }
                url.password_ = PercentEncoding::decode(password).value_or(std::string());
            }
        }
        std::string_view host = authority;
        // Colons inside brackets belong to the address. In "[::1]" the last colon, at 2, lies
        // before the "]" at 4, so there is no port; in "[::1]:80" the colon at 5 starts one.
        const auto bracket = authority.rfind(']');
        auto portColon = authority.rfind(':');
        if (portColon != std::string_view::npos &&
            (bracket == std::string_view::npos || portColon > bracket)) {
            host = authority.substr(0, portColon);
            auto portText = authority.substr(portColon + 1);
            if (!portText.empty()) {
                url.port_ = parsePort(portText);
                if (!url.port_) {
                    return std::nullopt;
                }
            }
        }
        if (!isValidHost(host)) {
            return std::nullopt;
        }
        url.host_ = PercentEncoding::decode(host).value_or(std::string());
    } else if (!url.scheme_) {
        // A relative reference's first segment may not hold ":" (it would read as a scheme).
        auto firstSegment = rest.substr(0, rest.find('/'));
        if (firstSegment.find(':') != std::string_view::npos) {
            return std::nullopt;
        }
    }

    // Pass 4: what is left is the path.
    if (!PercentEncoding::isValidEncoded(rest, PercentEncoding::Allowed::urlPath)) {
        return std::nullopt;
    }
    url.encodedPath_ = std::string(rest);
    url.pathStart_ = static_cast<std::size_t>(rest.data() - text.data());
    return url;
}

URL URL::fileURL(const std::filesystem::path& path) {
    std::error_code ignored;
    auto absolute = std::filesystem::absolute(path, ignored);
    auto encoded = PercentEncoding::encode(absolute.generic_string(), PercentEncoding::Allowed::urlPath);
    URL url;
    url.text_ = "file://" + encoded;
    url.scheme_ = "file";
    url.host_ = "";
    url.encodedPath_ = encoded;
    url.pathStart_ = std::string_view("file://").size();
    return url;
}

std::string URL::path() const {
    return PercentEncoding::decode(encodedPath_).value_or(encodedPath_);
}

// Works on the decoded path, so an escaped slash separates too. Trailing slashes are dropped
// first: "/a/b/" gives "b", "/" stays "/" and an empty path gives an empty text.
std::string URL::lastPathComponent() const {
    std::string decoded = path();
    while (decoded.size() > 1 && decoded.back() == '/') {
        decoded.pop_back();
    }
    if (decoded == "/") {
        return decoded;
    }
    auto slash = decoded.rfind('/');
    return slash == std::string::npos ? decoded : decoded.substr(slash + 1);
}

std::string URL::pathExtension() const {
    std::string last = lastPathComponent();
    auto dot = last.rfind('.');
    // A leading dot marks a hidden file, not an extension: ".profile" gives an empty text,
    // "a.tar.gz" gives "gz".
    if (dot == std::string::npos || dot == 0) {
        return "";
    }
    return last.substr(dot + 1);
}

URL URL::appendingPathComponent(std::string_view component) const {
    std::string path = encodedPath_;
    if (path.empty() || path.back() != '/') {
        path += '/';
    }
    path += PercentEncoding::encode(component, PercentEncoding::Allowed::urlPathSegment);
    // Scheme and authority stay exactly as written.
    std::string text = text_.substr(0, pathStart_) + path;
    if (query_) {
        text += "?" + *query_;
    }
    if (fragment_) {
        text += "#" + *fragment_;
    }
    // Parsing again sets all the fields consistently with the new text; if it is refused, the URL
    // comes back unchanged.
    auto result = make(text);
    return result ? *result : *this;
}

}  // namespace vyn
