/*
 * Builds paths from basic shapes and draws them into the current graphics context. The factories
 * wrap a CGPath, and fill and stroke replay it into the context as a fresh path.
 */
#include "uikit/UIBezierPath.hpp"

#include <algorithm>

#include "coregraphics/CGContext.hpp"
#include "uikit/UIGraphics.hpp"

namespace vyn {

UIBezierPath UIBezierPath::rect(const CGRect& rect) {
    return UIBezierPath(CGPath::rect(rect));
}

UIBezierPath UIBezierPath::ovalIn(const CGRect& rect) {
    return UIBezierPath(CGPath::ellipse(rect));
}

UIBezierPath UIBezierPath::roundedRect(const CGRect& rect, CGFloat cornerRadius) {
    return roundedRect(rect, allCorners, CGSize{cornerRadius, cornerRadius});
}

UIBezierPath UIBezierPath::roundedRect(const CGRect& rect, unsigned corners, CGSize cornerRadii) {
    // One radius serves both directions, the smaller of the two: radii of 8 by 4 round each chosen
    // corner by 4.
    return UIBezierPath(CGPath::roundedRect(rect, std::min(cornerRadii.width, cornerRadii.height), corners));
}

UIBezierPath UIBezierPath::arcCenter(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle,
                                     bool clockwise) {
    UIBezierPath path;
    path.addArc(center, radius, startAngle, endAngle, clockwise);
    return path;
}

void UIBezierPath::fill() const {
    auto context = UIGraphicsGetCurrentContext();
    if (context == nullptr) {
        return;
    }
    // Drops whatever path the context was still collecting, which would otherwise be filled along
    // with this one.
    context->beginPath();
    context->addPath(path_);
    context->fillPath(usesEvenOddFillRule ? CGPathFillRule::evenOdd : CGPathFillRule::winding);
}

void UIBezierPath::stroke() const {
    auto context = UIGraphicsGetCurrentContext();
    if (context == nullptr) {
        return;
    }
    // Width, cap, join and dash are context state, so they are set between save and restore and do
    // not leak into later drawing. Filling sets none of them and needs no such pair.
    context->saveGState();
    context->setLineWidth(lineWidth);
    context->setLineCap(lineCapStyle);
    context->setLineJoin(lineJoinStyle);
    context->setLineDash(dashPhase, dashPattern);
    context->beginPath();
    context->addPath(path_);
    context->strokePath();
    context->restoreGState();
}

}  // namespace vyn
