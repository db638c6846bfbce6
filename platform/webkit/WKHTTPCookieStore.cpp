/*
 * Holds cookies in a plain list in the order they were set, and filters it by URL for the web
 * view's requests.
 */
#include "webkit/WKHTTPCookieStore.hpp"

#include <algorithm>

#include "dispatch/DispatchQueue.hpp"

namespace vyn {

void WKHTTPCookieStore::setCookie(HTTPCookie cookie, std::function<void()> completionHandler) {
    // A replaced cookie moves to the end: setting a, b, then a again leaves b, a.
    std::erase_if(cookies_, [&](const HTTPCookie& existing) {
        return existing.name == cookie.name && existing.domain == cookie.domain &&
               existing.path == cookie.path;
    });
    cookies_.push_back(std::move(cookie));
    if (completionHandler) {
        DispatchQueue::main()->async(std::move(completionHandler));
    }
}

void WKHTTPCookieStore::getAllCookies(std::function<void(std::vector<HTTPCookie>)> completionHandler) const {
    if (completionHandler) {
        // Copies the list now, so cookies set before the completion runs are not in it.
        DispatchQueue::main()->async([completionHandler = std::move(completionHandler), cookies = cookies_] {
            completionHandler(cookies);
        });
    }
}

std::vector<HTTPCookie> WKHTTPCookieStore::cookies(const URL& url) const {
    std::vector<HTTPCookie> matching;
    std::copy_if(cookies_.begin(), cookies_.end(), std::back_inserter(matching),
                 [&](const HTTPCookie& cookie) { return cookie.matches(url); });
    return matching;
}

}  // namespace vyn
