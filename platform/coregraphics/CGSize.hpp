#pragma once

#include "coregraphics/CGFloat.hpp"

namespace vyn {

// A width and a height; either may be negative, as on the platform (rectangles standardise them).
struct CGSize {
    CGFloat width = 0;
    CGFloat height = 0;

    static constexpr CGSize zero() { return {}; }

    bool operator==(const CGSize&) const = default;
};

}  // namespace vyn
