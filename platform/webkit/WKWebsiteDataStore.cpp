/*
 * Builds the shared data store on the first call and returns that one afterwards.
 */
#include "webkit/WKWebsiteDataStore.hpp"

namespace vyn {

const std::shared_ptr<WKWebsiteDataStore>& WKWebsiteDataStore::defaultDataStore() {
    static const auto store = std::make_shared<WKWebsiteDataStore>();
    return store;
}

}  // namespace vyn
