/*
 * Answers a mask request from the kept entries and runs the caller's maker only when no entry has
 * an equal shape, blur and scale.
 */
#include "quartzcore/ShadowMaskCache.hpp"

namespace vyn {

ShadowMaskCache& ShadowMaskCache::shared() {
    static ShadowMaskCache cache;
    return cache;
}

std::shared_ptr<const CGContext> ShadowMaskCache::mask(
    const CGPath& shape, double sigma, double scale,
    const std::function<std::shared_ptr<CGContext>()>& make) {
    Key key{shape, sigma, scale};
    if (const auto* kept = masks_.find(key)) {
        return *kept;
    }
    std::shared_ptr<const CGContext> made = make();
    // Since a null result is not kept, the next call with the same inputs runs `make` again.
    if (made != nullptr) {
        masks_.insert(std::move(key), made);
    }
    return made;
}

}  // namespace vyn
