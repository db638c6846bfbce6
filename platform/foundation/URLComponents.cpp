/*
 * Takes a URL apart into editable parts and puts them back together as text. The query stays
 * percent-encoded in one private field that its accessors share, decoding or encoding as they go,
 * while the other parts are plain fields that callers change directly. Building runs the other
 * way: string() checks and encodes the parts in URL order, and url() parses the resulting text
 * again.
 */
#include "foundation/URLComponents.hpp"

#include "foundation/PercentEncoding.hpp"

namespace vyn {

std::optional<URLComponents> URLComponents::make(std::string_view text) {
    auto url = URL::make(text);
    if (!url) {
        return std::nullopt;
    }
    return URLComponents(*url);
}

URLComponents::URLComponents(const URL& url)
    : scheme(url.scheme_),
      user(url.user_),
      password(url.password_),
      host(url.host_),
      port(url.port_),
      path(url.path()),
      encodedQuery_(url.query_) {
    // The fragment is held decoded; one that does not decode is kept as written rather than
    // dropped.
    if (url.fragment_) {
        fragment = PercentEncoding::decode(*url.fragment_).value_or(*url.fragment_);
    }
}

bool URLComponents::setPercentEncodedQuery(std::optional<std::string> query) {
    // A missing query skips the check and clears the stored one.
    if (query && !PercentEncoding::isValidEncoded(*query, PercentEncoding::Allowed::urlQuery)) {
        return false;
    }
    encodedQuery_ = std::move(query);
    return true;
}

std::optional<std::string> URLComponents::query() const {
    if (!encodedQuery_) {
        return std::nullopt;
    }
    return PercentEncoding::decode(*encodedQuery_).value_or(*encodedQuery_);
}

void URLComponents::setQuery(const std::optional<std::string>& query) {
    if (!query) {
        encodedQuery_.reset();
        return;
    }
    encodedQuery_ = PercentEncoding::encode(*query, PercentEncoding::Allowed::urlQuery);
}

// An empty query gives an empty list, not nothing. "a=1&b" gives a with value "1" and b without a
// value; "x=1=2" splits at the first "=", so its value is "1=2".
std::optional<std::vector<URLQueryItem>> URLComponents::queryItems() const {
    if (!encodedQuery_) {
        return std::nullopt;
    }
    std::vector<URLQueryItem> items;
    std::string_view rest = *encodedQuery_;
    while (!rest.empty()) {
        auto ampersand = rest.find('&');
        auto pair = rest.substr(0, ampersand);
        auto equals = pair.find('=');
        auto name = pair.substr(0, equals);
        URLQueryItem item{PercentEncoding::decode(name).value_or(std::string(name)), std::nullopt};
        if (equals != std::string_view::npos) {
            auto value = pair.substr(equals + 1);
            item.value = PercentEncoding::decode(value).value_or(std::string(value));
        }
        items.push_back(std::move(item));
        if (ampersand == std::string_view::npos) {
            break;
        }
        // A trailing "&" leaves nothing here and ends the loop, so "a=1&" gives one item, while
        // "a&&b" gives an item with an empty name in the middle.
        rest = rest.substr(ampersand + 1);
    }
    return items;
}

void URLComponents::setQueryItems(const std::optional<std::vector<URLQueryItem>>& items) {
    if (!items) {
        encodedQuery_.reset();
        return;
    }
    std::string query;
    for (std::size_t i = 0; i < items->size(); ++i) {
        const auto& item = (*items)[i];
        if (i > 0) {
            query += '&';
        }
        query += PercentEncoding::encode(item.name, PercentEncoding::Allowed::urlQueryValue);
        // An empty value still writes "=", which keeps "a=" distinct from "a" when read back.
        if (item.value) {
            query += '=';
            query += PercentEncoding::encode(*item.value, PercentEncoding::Allowed::urlQueryValue);
        }
    }
    encodedQuery_ = std::move(query);
}

std::optional<std::string> URLComponents::string() const {
    std::string text;
    if (scheme) {
        if (!URL::isValidScheme(*scheme)) {
            return std::nullopt;
        }
        text += *scheme;
        text += ':';
    }
    const bool hasAuthority = host || user || password || port;
    if (hasAuthority) {
        text += "//";
        if (user || password) {
            text += PercentEncoding::encode(user.value_or(""), PercentEncoding::Allowed::urlUser);
            if (password) {
                text += ':';
                text += PercentEncoding::encode(*password, PercentEncoding::Allowed::urlPassword);
            }
            text += "@";
        }
        text += PercentEncoding::encode(host.value_or(""), PercentEncoding::Allowed::urlHost);
        if (port) {
            if (*port < 0 || *port > 65535) {
                return std::nullopt;
            }
            text += ':';
            text += std::to_string(*port);
        }
        if (!path.empty() && path.front() != '/') {
            return std::nullopt;
        }
    } else if (path.starts_with("//")) {
        // Without an authority, "//" would be read back as one.
        return std::nullopt;
    }
    text += PercentEncoding::encode(path, PercentEncoding::Allowed::urlPath);
    // The stored query is already encoded; encoding it again would turn "%20" into "%2520".
    if (encodedQuery_) {
        text += '?';
        text += *encodedQuery_;
    }
    if (fragment) {
        text += '#';
        text += PercentEncoding::encode(*fragment, PercentEncoding::Allowed::urlFragment);
    }
    return text;
}

// The text string() forms must still pass the parser, so either step can give nothing.
std::optional<URL> URLComponents::url() const {
    auto text = string();
    if (!text) {
        return std::nullopt;
    }
    return URL::make(*text);
}

}  // namespace vyn
