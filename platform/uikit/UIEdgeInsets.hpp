#pragma once

#include "coregraphics/CGFloat.hpp"
#include "coregraphics/CGRect.hpp"

namespace vyn {

// Distances inward from the four edges of a rectangle.
struct UIEdgeInsets {
    CGFloat top = 0;
    CGFloat left = 0;
    CGFloat bottom = 0;
    CGFloat right = 0;

    static constexpr UIEdgeInsets zero() { return {}; }

    // The rectangle with the insets taken off (the platform's UIEdgeInsetsInsetRect / inset(by:)).
    CGRect inset(const CGRect& rect) const {
        return CGRect(rect.origin.x + left, rect.origin.y + top, rect.size.width - left - right,
                      rect.size.height - top - bottom);
    }

    bool operator==(const UIEdgeInsets&) const = default;
};

}  // namespace vyn
