#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/URL.hpp"
#include "foundation/URLQueryItem.hpp"

namespace vyn {

// A URL taken apart, to read or build one part at a time. The plain accessors hold decoded text and encode
// it per part when the URL is formed; the percent-encoded accessors hold the text as written. A value type.
class URLComponents {
public:
    URLComponents() = default;
    // The parts of `text`, or nothing when it is not a well-formed URL.
    static std::optional<URLComponents> make(std::string_view text);
    explicit URLComponents(const URL& url);

    std::optional<std::string> scheme;
    std::optional<std::string> user;
    std::optional<std::string> password;
    std::optional<std::string> host;
    std::optional<int> port;
    std::string path;

    // The query as written (encoded), without "?".
    const std::optional<std::string>& percentEncodedQuery() const { return encodedQuery_; }
    // False (nothing changed) when `query` holds a character a query may not hold or a broken escape.
    bool setPercentEncodedQuery(std::optional<std::string> query);
    // The decoded query.
    std::optional<std::string> query() const;
    void setQuery(const std::optional<std::string>& query);

    // The query's "&"-separated items, decoded; nothing when there is no query. An item without "=" has no
    // value.
    std::optional<std::vector<URLQueryItem>> queryItems() const;
    // Replaces the query by the items, each name and value percent-encoded (so "&", "=", "+" and "#" inside
    // them survive); nothing removes the query.
    void setQueryItems(const std::optional<std::vector<URLQueryItem>>& items);

    std::optional<std::string> fragment;

    // The text these parts form, or nothing when they cannot form a URL (for example a path not starting
    // with "/" after a host, or an invalid scheme).
    std::optional<std::string> string() const;
    std::optional<URL> url() const;

private:
    std::optional<std::string> encodedQuery_;
};

}  // namespace vyn
