/*
 * Decides whether a cookie goes with a request to a URL. The host, the secure flag and the path
 * must all pass, and host and domain are compared in lower case.
 */
#include "webkit/HTTPCookie.hpp"

#include <algorithm>
#include <cctype>

namespace vyn {

namespace {

std::string lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool domainMatches(const std::string& host, std::string domain) {
    if (!domain.empty() && domain.front() == '.') {
        domain.erase(0, 1);
    }
    if (domain.empty()) {
        return false;
    }
    // The added dot keeps the match on a label boundary: "b.c" covers "a.b.c" but not "ab.c".
    return host == domain || (host.size() > domain.size() && host.ends_with("." + domain));
}

bool pathMatches(const std::string& requestPath, const std::string& cookiePath) {
    if (cookiePath.empty() || cookiePath == "/") {
        return true;
    }
    const std::string path = requestPath.empty() ? "/" : requestPath;
    if (!path.starts_with(cookiePath)) {
        return false;
    }
    // The prefix must end at a path segment: "/docs" covers "/docs/a" but not "/docsearch".
    return path.size() == cookiePath.size() || cookiePath.back() == '/' || path[cookiePath.size()] == '/';
}

}  // namespace

bool HTTPCookie::matches(const URL& url) const {
    const auto host = url.host();
    if (!host || !domainMatches(lowercase(*host), lowercase(domain))) {
        return false;
    }
    if (isSecure && url.scheme() != "https") {
        return false;
    }
    return pathMatches(url.path(), path);
}

}  // namespace vyn
