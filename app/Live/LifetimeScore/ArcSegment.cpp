/*
 * Cuts a gradient arc into equal steps of at least one degree and under two. The span fixes the
 * number of steps; one loop then advances the angle and blends the end colours channel by channel.
 */
#include "Live/LifetimeScore/ArcSegment.hpp"

#include <cmath>

namespace vyn {

namespace {

struct Components {
    CGFloat red = 0;
    CGFloat green = 0;
    CGFloat blue = 0;
    CGFloat alpha = 0;
};

// A colour that cannot be read as RGBA counts as all zeros, transparent black.
Components components(const UIColor& color) {
    Components parts;
    if (!color.getRed(&parts.red, &parts.green, &parts.blue, &parts.alpha)) {
        return {};
    }
    return parts;
}

CGFloat mix(CGFloat from, CGFloat to, CGFloat fraction) {
    return from + (to - from) * fraction;
}

}  // namespace

std::vector<ArcSegment> ArcSegment::chain(CGFloat startAngle, CGFloat endAngle, const UIColor& startColor,
                                          const UIColor& endColor) {
    const CGFloat span = endAngle - startAngle;
    const auto count = static_cast<long long>(std::trunc(span));
    std::vector<ArcSegment> segments;
    if (count <= 0) {
        return segments;
    }
    // Spreads the fractional rest over the steps: 0 to 2.5 gives two of 1.25 degrees, with no gap
    // at the end.
    const CGFloat step = span / static_cast<CGFloat>(count);
    const auto start = components(startColor);
    const auto end = components(endColor);
    CGFloat angle = startAngle;
    for (long long index = 0; index < count; ++index) {
        // Dividing by count - 1 lets the last segment reach the end colour: three segments get 0,
        // 0.5 and 1. A single one would divide by zero.
        const CGFloat fraction =
            count > 1 ? static_cast<CGFloat>(index) / static_cast<CGFloat>(count - 1) : 0;
        const UIColor color(mix(start.red, end.red, fraction), mix(start.green, end.green, fraction),
                            mix(start.blue, end.blue, fraction), mix(start.alpha, end.alpha, fraction));
        segments.push_back({angle, angle + step, color});
        angle += step;
    }
    return segments;
}

}  // namespace vyn
