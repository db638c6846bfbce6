#include "quartzcore/MaskGroupCache.hpp"

#include <typeinfo>

#include "coregraphics/CGContext.hpp"

namespace vyn {

MaskGroupCache& MaskGroupCache::shared() {
    static MaskGroupCache cache;
    return cache;
}

std::optional<MaskGroupCache::Key> MaskGroupCache::keyOf(const CALayer& mask, CGContext& context) {
    if (typeid(mask) != typeid(CAShapeLayer) || !mask.sublayers().empty() || mask.mask() != nullptr ||
        mask.delegate() != nullptr || mask.contents() || mask.backgroundColor() || mask.borderWidth() > 0 ||
        mask.shadowOpacity() > 0 || mask.isHidden()) {
        return std::nullopt;
    }
    const auto& shape = static_cast<const CAShapeLayer&>(mask);
    cairo_t* cr = context.cairo();
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    std::array<double, 4> clip{};
    cairo_clip_extents(cr, &clip[0], &clip[1], &clip[2], &clip[3]);
    const int drawingState =
        static_cast<int>(cairo_get_operator(cr)) * 16 + static_cast<int>(cairo_get_antialias(cr));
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
               {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0},
               clip,
               context.alpha(),
               drawingState,
               cairo_get_tolerance(cr)};
}

cairo_pattern_t* MaskGroupCache::group(const CALayer& mask, CGContext& context,
                                       const std::function<cairo_pattern_t*()>& draw) {
    return groups_.group(keyOf(mask, context), context.cairo(), draw);
}

}  // namespace vyn
