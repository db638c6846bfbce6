#pragma once

#include <memory>

#include "foundation/NSObject.hpp"
#include "webkit/WKHTTPCookieStore.hpp"

namespace vyn {

// Where web views keep site data; here only cookies, in memory for the life of the process.
class WKWebsiteDataStore : public NSObject {
public:
    // The store web views share unless their configuration names another.
    static const std::shared_ptr<WKWebsiteDataStore>& defaultDataStore();
    // A store of its own, shared with nobody.
    static std::shared_ptr<WKWebsiteDataStore> nonPersistentDataStore() {
        return std::make_shared<WKWebsiteDataStore>();
    }

    const std::shared_ptr<WKHTTPCookieStore>& httpCookieStore() const { return cookieStore_; }

private:
    std::shared_ptr<WKHTTPCookieStore> cookieStore_ = std::make_shared<WKHTTPCookieStore>();
};

}  // namespace vyn
