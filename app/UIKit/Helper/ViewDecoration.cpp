/*
 * Decorates views through their layers: borders, rounded corners, cut-out holes, dashed lines and
 * a moving shimmer, and also reads a view back as an image or a single colour. Rounding by corner,
 * cutting a hole and the row border all use the layer's one mask, so the last call wins. Shapes
 * are computed from the bounds at the time of the call and do not follow later resizing, so call
 * these after layout and again when the size changes. Row borders and dashed lines carry layer
 * names, by which a later call finds and replaces them.
 */
#include "UIKit/Helper/ViewDecoration.hpp"

#include <numbers>

#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Color/ZSeparatorColor.hpp"
#include "UIKit/ZShimmer/ShimmerLayerName.hpp"
#include "coregraphics/CGContext.hpp"
#include "quartzcore/CABasicAnimation.hpp"
#include "quartzcore/CAShapeLayer.hpp"
#include "uikit/UIGraphicsImageRenderer.hpp"

namespace vyn {

namespace {

constexpr double shimmerDuration = 0.9;

// Angles in the border paths are written in degrees, while the arcs take radians; 180 becomes pi.
CGFloat degrees(CGFloat value) {
    return value * std::numbers::pi / 180;
}

unsigned cornersOf(ZBorderType type) {
    switch (type) {
        case ZBorderType::first:
            return UIRectCorner::topLeft | UIRectCorner::topRight;
        case ZBorderType::last:
            return UIRectCorner::bottomLeft | UIRectCorner::bottomRight;
        case ZBorderType::single:
            return UIRectCorner::allCorners;
        // A row between two others has square corners, so no bit is set.
        case ZBorderType::middle:
            break;
    }
    return 0;
}

// The border runs w/2 inside the edges so the whole stroke lies inside the bounds.
UIBezierPath borderPath(ZBorderType type, CGFloat r, CGFloat w, CGFloat b, CGFloat h) {
    CGFloat half = w / 2;
    UIBezierPath path;
    switch (type) {
        case ZBorderType::first:
            // Runs up the left side, across the top and down the right, leaving the bottom open
            // towards the next row. With r = 4 and w = 1, half is 0.5, so the first arc is centred
            // on (4.5, 4.5) and leads from (0.5, 4.5) to (4.5, 0.5).
            path.move({half, h});
            path.addLine({half, r + half});
            path.addArc({r + half, r + half}, r, degrees(180), degrees(270), true);
            path.addLine({b - r - half, half});
            path.addArc({b - r - half, r + half}, r, degrees(270), degrees(0), true);
            path.addLine({b - half, h});
            break;
        case ZBorderType::last:
            // The mirror image, open at the top. With y growing downwards, 90 degrees points down,
            // so going from 180 to 90 through the bottom-left corner needs clockwise set to false.
            path.move({half, 0});
            path.addLine({half, h - r - half});
            path.addArc({r + half, h - r - half}, r, degrees(180), degrees(90), false);
            path.addLine({b - r - half, h - half});
            path.addArc({b - r - half, h - r - half}, r, degrees(90), degrees(0), false);
            path.addLine({b - half, 0});
            break;
        case ZBorderType::middle:
            // Two separate strokes for the sides; the second move lifts the pen so no line joins
            // them, and the radius plays no part.
            path.move({half, 0});
            path.addLine({half, h});
            path.move({b - half, 0});
            path.addLine({b - half, h});
            break;
        case ZBorderType::single:
            // Goes clockwise around all four corners; the last arc ends at (half, h - r - half),
            // the starting point, so the outline meets itself without an explicit close.
            path.move({half, h - r - half});
            path.addLine({half, r + half});
            path.addArc({r + half, r + half}, r, degrees(180), degrees(270), true);
            path.addLine({b - r - half, half});
            path.addArc({b - r - half, r + half}, r, degrees(270), degrees(0), true);
            path.addLine({b - half, h - r - half});
            path.addArc({b - r - half, h - r - half}, r, degrees(0), degrees(90), true);
            path.addLine({r + half, h - half});
            path.addArc({r + half, h - r - half}, r, degrees(90), degrees(180), true);
            break;
    }
    return path;
}

bool sameLine(const CGPath& path, CGPoint start, CGPoint end) {
    // A line from (0, 5) to (100, 5) has a box at (0, 5) sized 100 by 0, whose two corners are
    // exactly the start and end.
    CGRect box = path.boundingBox();
    return box.origin.x == start.x && box.origin.y == start.y && box.origin.x + box.size.width == end.x &&
           box.origin.y + box.size.height == end.y;
}

}  // namespace

bool showSeparator(ZBorderType type) {
    return type == ZBorderType::first || type == ZBorderType::middle;
}

void addBorder(UIView& view, CGFloat width, std::optional<UIColor> color) {
    view.layer()->setBorderWidth(width);
    view.layer()->setBorderColor(color.value_or(ZSeparatorColor::primary()).cgColor());
}

void addCornerRadius(UIView& view, CGFloat radius) {
    view.layer()->setCornerRadius(radius);
}

void addCornerRadiusCornerRadius(UIView& view, CGFloat cornerRadius) {
    addCornerRadius(view, cornerRadius);
}

void addCornerRadius(UIView& view, unsigned corners, CGFloat radius) {
    auto mask = CAShapeLayer::make();
    mask->setPath(UIBezierPath::roundedRect(view.bounds(), corners, {radius, radius}).cgPath());
    view.layer()->setMask(mask);
}

void setMask(UIView& view, const CGRect& rect, MaskShape maskShape, CGFloat cornerRadius) {
    // The corner radius matters for the rectangle alone; an oval ignores it.
    UIBezierPath path = maskShape == MaskShape::oval ? UIBezierPath::ovalIn(rect)
                                                     : UIBezierPath::roundedRect(rect, cornerRadius);
    path.append(UIBezierPath::rect(view.bounds()));
    auto mask = CAShapeLayer::make();
    mask->setPath(path.cgPath());
    // Under the even-odd rule a point inside the hole lies in two shapes and stays unfilled, hence
    // masked away, while a point elsewhere in the bounds lies in one and stays visible.
    mask->setFillRule(CGPathFillRule::evenOdd);
    view.layer()->setMask(mask);
}

std::shared_ptr<UIImage> image(UIView& view) {
    UIGraphicsImageRenderer renderer(view.bounds());
    const auto& layer = view.layer();
    return renderer.image([&layer](CGContext& context) { layer->render(context); });
}

void addRoundedCornerWithBorder(UIView& view, ZConstants::CornerRadius cornerRadius,
                                ZConstants::Separator borderWidth, ZBorderType type) {
    CGFloat r = rawValue(cornerRadius);
    CGFloat w = rawValue(borderWidth);
    CGRect bounds = view.bounds();
    CALayer& layer = *view.layer();
    // Drops whatever mask the layer has, including one set by another function here, and then the
    // earlier border. Without this, repeated calls would stack borders, and a row changing to
    // middle would keep its rounded corners.
    layer.setMask(nullptr);
    removeSublayer(layer, cornerRadiusMaskName);
    removeSublayer(layer, cornerRadiusWithBorderName);

    if (type != ZBorderType::middle) {
        auto mask = CAShapeLayer::make();
        mask->setName(cornerRadiusMaskName);
        mask->setPath(UIBezierPath::roundedRect(bounds, cornersOf(type), {r, r}).cgPath());
        layer.setMask(mask);
    }

    auto border = CAShapeLayer::make();
    border->setName(cornerRadiusWithBorderName);
    border->setPath(borderPath(type, r, w, bounds.size.width, bounds.size.height).cgPath());
    // A shape layer fills with black by default, which would cover the row's content.
    border->setFillColor(ZColor::clear().cgColor());
    border->setStrokeColor(ZSeparatorColor::primary().cgColor());
    border->setLineWidth(w);
    layer.addSublayer(border);
}

void addShimmerLayer(UIView& view, const std::shared_ptr<CAGradientLayer>& gradientLayer) {
    gradientLayer->setFrame(view.bounds());
    // These resting positions are overridden while the animation runs.
    gradientLayer->setLocations(std::vector<double>{0, 0.5, 1});
    view.layer()->addSublayer(gradientLayer);

    auto animation = std::make_shared<CABasicAnimation>("locations");
    // All three stops start at or before 0 and finish at or beyond 1, so the highlight enters from
    // outside and leaves fully; its centre travels from -0.5 to 1.5. That keeps the jump at each
    // repeat out of sight.
    animation->fromValue = std::vector<double>{-1, -0.5, 0};
    animation->toValue = std::vector<double>{1, 1.5, 2};
    animation->duration = shimmerDuration;
    animation->repeatCount = CAAnimation::infiniteRepeat;
    gradientLayer->add(animation, "locations");
}

void removeShimmerLayer(UIView& view) {
    for (const auto& subview : view.subviews()) {
        // Copied, since removing a layer changes the list being walked. Layers match by name, and
        // addShimmerLayer sets none, so the gradient must already carry shimmerLayerName to be
        // found here.
        auto sublayers = subview->layer()->sublayers();
        for (const auto& layer : sublayers) {
            if (layer->name() == shimmerLayerName) {
                layer->removeFromSuperlayer();
            }
        }
    }
}

NSTextAlignment getScriptAlignment(NSTextAlignment alignment) {
    return alignment;
}

UIColor pickColor(UIView& view, CGPoint point) {
    // The bitmap starts cleared, so a point nothing paints reads as transparent black.
    auto context = CGContext::makeBitmap(1, 1);
    if (!context) {
        // Without a bitmap the answer is opaque black, unlike the transparent black of an
        // unpainted point.
        return UIColor::black();
    }
    // Shifts the drawing so the wanted point lands on the single pixel: for (30, 12) everything
    // moves by (-30, -12).
    context->translateBy(-point.x, -point.y);
    view.layer()->render(*context);
    auto bytes = context->pixelBytes(0, 0);
    // Bytes from 0 to 255 become components from 0 to 1, so 128 gives about 0.502.
    return UIColor(bytes[0] / 255.0, bytes[1] / 255.0, bytes[2] / 255.0, bytes[3] / 255.0);
}

void addDottedLine(UIView& view, CGPoint start, CGPoint end, UIColor strokeColor, CGFloat width,
                   std::vector<CGFloat> dashPattern, CGLineCap lineCap) {
    CALayer& layer = *view.layer();
    // A copy, because lines may be removed during the loop.
    auto sublayers = layer.sublayers();
    for (const auto& sublayer : sublayers) {
        auto* line = dynamic_cast<CAShapeLayer*>(sublayer.get());
        if (line == nullptr || line->name() != dottedLineName) {
            continue;
        }
        // Only the end points are compared, so a kept line also keeps its colour, width and
        // dashes.
        if (line->path() && sameLine(*line->path(), start, end)) {
            return;
        }
        line->removeFromSuperlayer();
    }
    auto line = CAShapeLayer::make();
    line->setName(dottedLineName);
    CGPath path;
    path.move(start);
    path.addLine(end);
    line->setPath(path);
    line->setStrokeColor(strokeColor.cgColor());
    line->setLineWidth(width);
    line->setLineCap(lineCap);
    line->setLineDashPattern(std::move(dashPattern));
    line->setLineJoin(CGLineJoin::round);
    layer.addSublayer(line);
}

void removeSublayer(CALayer& layer, const std::string& name) {
    for (const auto& sublayer : layer.sublayers()) {
        if (sublayer->name() == name) {
            // Holds the layer while its parent lets go of it. The return must follow directly,
            // because the list being walked may have just changed.
            auto keep = sublayer;
            keep->removeFromSuperlayer();
            return;
        }
    }
}

}  // namespace vyn
