#pragma once

#include <cairo.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "coregraphics/CGAffineTransform.hpp"
#include "coregraphics/CGColor.hpp"
#include "coregraphics/CGPath.hpp"
#include "coregraphics/CGRect.hpp"
#include "quartzcore/CAShapeLayer.hpp"
#include "quartzcore/GroupPlacement.hpp"
#include "quartzcore/KeptGroups.hpp"

namespace vyn {

class CGContext;

// The drawn alpha of mask layers that are a lone shape (the common mask: a stroked or filled path), by
// everything their drawing reads and where it lands on the device. Stroking a long path is the costly part
// of drawing a masked layer, and an unchanged mask draws the same pixels every frame: the same group is
// used again. Any change of the shape, its geometry or its placement is another key, so an entry
// never goes stale; the least recently used leave past `capacity`. Main thread only.
class MaskGroupCache {
public:
    static constexpr std::size_t capacity = 8;

    static MaskGroupCache& shared();

    // Lets go of every kept group.
    void clear() { groups_.clear(); }

    // The group `draw` leaves (a new reference the caller releases): kept from an earlier call when `mask`
    // draws the same into the same place of `context`. Masks other than a lone shape are drawn each time.
    cairo_pattern_t* group(const CALayer& mask, CGContext& context,
                           const std::function<cairo_pattern_t*()>& draw);

private:
    // What drawing a lone shape reads, and where it lands.
    struct Key {
        CGAffineTransform transform;
        CGRect bounds;
        float opacity;
        bool masksToBounds;
        CGFloat cornerRadius;
        unsigned maskedCorners;
        std::optional<CGPath> path;
        std::optional<CGColor> fillColor;
        CGPathFillRule fillRule;
        std::optional<CGColor> strokeColor;
        CGFloat lineWidth;
        CGLineCap lineCap;
        CGLineJoin lineJoin;
        CGFloat miterLimit;
        CGFloat lineDashPhase;
        std::vector<CGFloat> lineDashPattern;
        CGFloat strokeStart;
        CGFloat strokeEnd;
        GroupPlacement placement;
        bool operator==(const Key&) const = default;
    };

    static std::optional<Key> keyOf(const CALayer& mask, CGContext& context);

    KeptGroups<Key, capacity> groups_;
};

}  // namespace vyn
