#pragma once

#include <vector>

#include "coregraphics/CGFloat.hpp"
#include "uikit/UIColor.hpp"

namespace vyn {

// One short arc of a gradient arc: from and to in degrees (clockwise from 3 o'clock), in one colour.
struct ArcSegment {
    CGFloat from = 0;
    CGFloat to = 0;
    UIColor color;

    bool operator==(const ArcSegment&) const = default;

    // The chain that paints startAngle to endAngle: one segment per whole degree of the span (a span under
    // one degree, or a negative one, gives none), the colours running evenly from the first segment's
    // startColor to the last one's endColor. A single segment takes the start colour.
    static std::vector<ArcSegment> chain(CGFloat startAngle, CGFloat endAngle, const UIColor& startColor,
                                         const UIColor& endColor);
};

}  // namespace vyn
