#pragma once

#include <memory>

#include "webkit/WKWebsiteDataStore.hpp"

namespace vyn {

// How a web view is set up; a web view keeps its own copy. A value.
struct WKWebViewConfiguration {
    std::shared_ptr<WKWebsiteDataStore> websiteDataStore = WKWebsiteDataStore::defaultDataStore();
};

}  // namespace vyn
