#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "coregraphics/CGColor.hpp"
#include "coregraphics/CGRect.hpp"
#include "quartzcore/CALayer.hpp"
#include "quartzcore/GroupPlacement.hpp"
#include "quartzcore/KeptGroups.hpp"

namespace vyn {

class CGContext;

// The drawn body of grouped layers (a mask or opacity makes them a group) whose content is their delegate's
// drawing alone, for delegates that keep their drawing until they are marked for display, as the platform
// keeps a view's backing store: a body drawn again from the same drawing revision, layer state and
// placement is the same pixels, so the same group is used again. Any change is another key, so an entry never
// goes stale; the least recently used leave past `capacity`. Main thread only.
class KeptDrawingCache {
public:
    static constexpr std::size_t capacity = 8;

    static KeptDrawingCache& shared();

    // Lets go of every kept group.
    void clear() { groups_.clear(); }

    // The group `draw` leaves (a new reference the caller releases): kept from an earlier call when `layer`
    // draws the same body into the same place of `context`. Other layers are drawn each time.
    cairo_pattern_t* group(const CALayer& layer, CGContext& context,
                           const std::function<cairo_pattern_t*()>& draw);

private:
    // What drawing the body reads, and where it lands.
    struct Key {
        const CALayerDelegate* delegate;
        std::uint64_t revision;
        CGRect bounds;
        std::optional<CGColor> backgroundColor;
        bool masksToBounds;
        CGFloat cornerRadius;
        unsigned maskedCorners;
        CGFloat borderWidth;
        std::optional<CGColor> borderColor;
        GroupPlacement placement;
        bool operator==(const Key&) const = default;
    };

    static std::optional<Key> keyOf(const CALayer& layer, CGContext& context);

    KeptGroups<Key, capacity> groups_;
};

}  // namespace vyn
