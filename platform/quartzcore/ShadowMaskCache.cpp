#include "quartzcore/ShadowMaskCache.hpp"

#include <algorithm>

namespace vyn {

ShadowMaskCache& ShadowMaskCache::shared() {
    static ShadowMaskCache cache;
    return cache;
}

std::shared_ptr<const CGContext> ShadowMaskCache::mask(
    const CGPath& shape, double sigma, double scale,
    const std::function<std::shared_ptr<CGContext>()>& make) {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return entry.sigma == sigma && entry.scale == scale && entry.shape == shape;
    });
    if (found != entries_.end()) {
        found->lastUse = ++clock_;
        return found->mask;
    }
    std::shared_ptr<const CGContext> made = make();
    if (made == nullptr) {
        return nullptr;
    }
    if (entries_.size() >= capacity) {
        entries_.erase(std::min_element(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
            return a.lastUse < b.lastUse;
        }));
    }
    entries_.push_back({shape, sigma, scale, made, ++clock_});
    return made;
}

}  // namespace vyn
