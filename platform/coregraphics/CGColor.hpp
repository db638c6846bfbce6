#pragma once

#include "coregraphics/CGFloat.hpp"

namespace vyn {

// A colour in the device RGB space: red, green, blue and alpha, each 0 to 1. A value type.
struct CGColor {
    CGFloat red = 0;
    CGFloat green = 0;
    CGFloat blue = 0;
    CGFloat alpha = 1;

    CGColor copyWithAlpha(CGFloat newAlpha) const { return {red, green, blue, newAlpha}; }

    bool operator==(const CGColor&) const = default;
};

}  // namespace vyn
