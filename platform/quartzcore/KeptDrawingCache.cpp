#include "quartzcore/KeptDrawingCache.hpp"

#include "coregraphics/CGContext.hpp"
#include "quartzcore/CAGradientLayer.hpp"
#include "quartzcore/CALayerDelegate.hpp"
#include "quartzcore/CAShapeLayer.hpp"

namespace vyn {

namespace {

// The clip as rectangles in user space; nothing when it is not made of rectangles, as then its extents
// would not tell one clip from another.
std::optional<std::vector<std::array<double, 4>>> clipRectangles(cairo_t* cr) {
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    std::optional<std::vector<std::array<double, 4>>> rectangles;
    if (list->status == CAIRO_STATUS_SUCCESS) {
        rectangles.emplace();
        for (int i = 0; i < list->num_rectangles; ++i) {
            const cairo_rectangle_t& r = list->rectangles[i];
            rectangles->push_back({r.x, r.y, r.width, r.height});
        }
    }
    cairo_rectangle_list_destroy(list);
    return rectangles;
}

}  // namespace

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
    const auto revision = delegate->drawingRevision();
    if (!revision) {
        return std::nullopt;
    }
    cairo_t* cr = context.cairo();
    auto clip = clipRectangles(cr);
    if (!clip) {
        return std::nullopt;
    }
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const int drawingState =
        static_cast<int>(cairo_get_operator(cr)) * 16 + static_cast<int>(cairo_get_antialias(cr));
    return Key{delegate,
               *revision,
               layer.bounds(),
               layer.backgroundColor(),
               layer.masksToBounds(),
               layer.cornerRadius(),
               layer.maskedCorners(),
               layer.borderWidth(),
               layer.borderColor(),
               {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0},
               std::move(*clip),
               context.alpha(),
               drawingState,
               cairo_get_tolerance(cr)};
}

cairo_pattern_t* KeptDrawingCache::group(const CALayer& layer, CGContext& context,
                                         const std::function<cairo_pattern_t*()>& draw) {
    return groups_.group(keyOf(layer, context), context.cairo(), draw);
}

}  // namespace vyn
