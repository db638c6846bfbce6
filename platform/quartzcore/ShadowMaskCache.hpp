#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "coregraphics/CGContext.hpp"
#include "coregraphics/CGPath.hpp"
#include "quartzcore/RecentlyUsedList.hpp"

namespace vyn {

// Blurred shadow masks by everything that decides them: the shape, the blur and the device pixels per
// point. Blurring is the costly part of a shadow, and a layer that did not change casts the same mask on
// every frame; a changed input is another key, so an entry never goes stale. The least recently used
// masks leave past `capacity`. Main thread only.
class ShadowMaskCache {
public:
    static constexpr std::size_t capacity = 32;

    static ShadowMaskCache& shared();

    // Lets go of every kept mask.
    void clear() { masks_.clear(); }

    // The mask of these inputs, made by `make` on first use; nullptr (and nothing kept) when `make` gives
    // none.
    std::shared_ptr<const CGContext> mask(const CGPath& shape, double sigma, double scale,
                                          const std::function<std::shared_ptr<CGContext>()>& make);

private:
    struct Key {
        CGPath shape;
        double sigma;
        double scale;
        bool operator==(const Key&) const = default;
    };

    RecentlyUsedList<Key, std::shared_ptr<const CGContext>, capacity> masks_;
};

}  // namespace vyn
