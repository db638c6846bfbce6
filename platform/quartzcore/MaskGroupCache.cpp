/*
 * Recognises masks that are a plain shape layer and gathers their drawing inputs into a key for
 * KeptGroups. Other masks get no key and are drawn on each call.
 */
#include "quartzcore/MaskGroupCache.hpp"

#include <typeinfo>

#include "coregraphics/CGContext.hpp"

namespace vyn {

MaskGroupCache& MaskGroupCache::shared() {
    static MaskGroupCache cache;
    return cache;
}

std::optional<MaskGroupCache::Key> MaskGroupCache::keyOf(const CALayer& mask, CGContext& context) {
    // `typeid` demands the exact class, where a dynamic_cast would also let in subclasses that may
    // draw something the key does not hold.
    if (typeid(mask) != typeid(CAShapeLayer) || !mask.sublayers().empty() || mask.mask() != nullptr ||
        mask.delegate() != nullptr || mask.contents() || mask.backgroundColor() || mask.borderWidth() > 0 ||
        mask.shadowOpacity() > 0 || mask.isHidden()) {
        return std::nullopt;
    }
    auto placement = GroupPlacement::of(context);
    if (!placement) {
        return std::nullopt;
    }
    const auto& shape = static_cast<const CAShapeLayer&>(mask);
    // Values are matched to the fields of Key by position, so both lists must keep the same order;
    // swapping neighbours of one type, such as strokeStart and strokeEnd, would still compile.
    // Unlike KeptDrawingCache, the layer's transform and opacity count here.
    return Key{mask.transformToSuperlayer(),
               mask.bounds(),
               mask.opacity(),
               mask.masksToBounds(),
               mask.cornerRadius(),
               mask.maskedCorners(),
               shape.path(),
               shape.fillColor(),
               shape.fillRule(),
               shape.strokeColor(),
               shape.lineWidth(),
               shape.lineCap(),
               shape.lineJoin(),
               shape.miterLimit(),
               shape.lineDashPhase(),
               shape.lineDashPattern(),
               shape.strokeStart(),
               shape.strokeEnd(),
               std::move(*placement)};
}

cairo_pattern_t* MaskGroupCache::group(const CALayer& mask, CGContext& context,
                                       const std::function<cairo_pattern_t*()>& draw) {
    return groups_.group(keyOf(mask, context), context.cairo(), draw);
}

}  // namespace vyn
