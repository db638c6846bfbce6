/*
 * Decides whether a layer's body can be kept and under which key, then leaves lookup, drawing and
 * storage to KeptGroups. A layer that does not qualify gets an empty key, which makes KeptGroups
 * call `draw` each time.
 */
#include "quartzcore/KeptDrawingCache.hpp"

#include "coregraphics/CGContext.hpp"
#include "quartzcore/CAGradientLayer.hpp"
#include "quartzcore/CALayerDelegate.hpp"
#include "quartzcore/CAShapeLayer.hpp"

namespace vyn {

KeptDrawingCache& KeptDrawingCache::shared() {
    static KeptDrawingCache cache;
    return cache;
}

std::optional<KeptDrawingCache::Key> KeptDrawingCache::keyOf(const CALayer& layer, CGContext& context) {
    const CALayerDelegate* delegate = layer.delegate();
    // Gradients and shapes draw more than the delegate; any other kind of layer draws its body alike.
    if (dynamic_cast<const CAGradientLayer*>(&layer) != nullptr ||
        dynamic_cast<const CAShapeLayer*>(&layer) != nullptr || delegate == nullptr ||
        !layer.sublayers().empty() || layer.contents() || layer.shadowOpacity() > 0) {
        return std::nullopt;
    }
    // Read after the null check above. A delegate that gives no revision offers no way to tell its
    // drawings apart, so nothing is kept for it.
    const auto revision = delegate->drawingRevision();
    if (!revision) {
        return std::nullopt;
    }
    auto placement = GroupPlacement::of(context);
    if (!placement) {
        return std::nullopt;
    }
    // The layer's own opacity and mask are not compared, so what `draw` produces must not depend
    // on them. Anything new that the body reads has to be added here.
    return Key{delegate,
               *revision,
               layer.bounds(),
               layer.backgroundColor(),
               layer.masksToBounds(),
               layer.cornerRadius(),
               layer.maskedCorners(),
               layer.borderWidth(),
               layer.borderColor(),
               std::move(*placement)};
}

// The key is taken before `draw` runs, so it records the context as the caller left it.
cairo_pattern_t* KeptDrawingCache::group(const CALayer& layer, CGContext& context,
                                         const std::function<cairo_pattern_t*()>& draw) {
    return groups_.group(keyOf(layer, context), context.cairo(), draw);
}

}  // namespace vyn
