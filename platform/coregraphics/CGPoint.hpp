#pragma once

#include "coregraphics/CGFloat.hpp"

namespace vyn {

struct CGAffineTransform;

// A point in a two-dimensional coordinate system, y growing downwards as on the platform's screens.
struct CGPoint {
    CGFloat x = 0;
    CGFloat y = 0;

    static constexpr CGPoint zero() { return {}; }

    CGPoint applying(const CGAffineTransform& transform) const;

    bool operator==(const CGPoint&) const = default;
};

}  // namespace vyn
