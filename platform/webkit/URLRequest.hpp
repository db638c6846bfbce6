#pragma once

#include "foundation/URL.hpp"

namespace vyn {

// A request to load a URL: where, which cache rule and how long to wait, in seconds. A value.
struct URLRequest {
    enum class CachePolicy {
        useProtocolCachePolicy = 0,
        reloadIgnoringLocalCacheData = 1,
        returnCacheDataElseLoad = 2,
        returnCacheDataDontLoad = 3,
    };

    static constexpr double kDefaultTimeoutInterval = 60;

    explicit URLRequest(URL url, CachePolicy cachePolicy = CachePolicy::useProtocolCachePolicy,
                        double timeoutInterval = kDefaultTimeoutInterval)
        : url(std::move(url)), cachePolicy(cachePolicy), timeoutInterval(timeoutInterval) {}

    URL url;
    CachePolicy cachePolicy;
    double timeoutInterval;
};

}  // namespace vyn
