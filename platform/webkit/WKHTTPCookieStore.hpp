#pragma once

#include <functional>
#include <vector>

#include "foundation/NSObject.hpp"
#include "foundation/URL.hpp"
#include "webkit/HTTPCookie.hpp"

namespace vyn {

// The cookies of a website data store; every web view using the store sends the ones that match the page it
// loads. Completions run on the main queue. Main thread only.
class WKHTTPCookieStore : public NSObject {
public:
    // Adds the cookie, replacing one of the same name, domain and path.
    void setCookie(HTTPCookie cookie, std::function<void()> completionHandler = nullptr);
    void getAllCookies(std::function<void(std::vector<HTTPCookie>)> completionHandler) const;

    // The cookies a request to `url` carries, in the order they were set.
    std::vector<HTTPCookie> cookies(const URL& url) const;

private:
    std::vector<HTTPCookie> cookies_;
};

}  // namespace vyn
