/*
 * Holds what a shape is drawn from: a path, its fill, its stroke style and the stretch to stroke.
 * The setters store values as given, with no range check and no notice to the base class.
 * MaskGroupCache reads these values into its key when the shape serves as a mask, so a new
 * property that changes the drawing must join that key too, or a stale mask would be reused.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "coregraphics/CGPath.hpp"
#include "quartzcore/CALayer.hpp"

namespace vyn {

// A layer that draws a path: filled (black by default), stroked when given a stroke colour.
class CAShapeLayer : public CALayer {
public:
    static std::shared_ptr<CAShapeLayer> make() { return std::make_shared<CAShapeLayer>(); }

    // The reference points into the layer and sees later `setPath` calls; copy it to keep the old
    // path.
    const std::optional<CGPath>& path() const { return path_; }
    void setPath(std::optional<CGPath> path) { path_ = std::move(path); }
    std::optional<CGColor> fillColor() const { return fillColor_; }
    void setFillColor(std::optional<CGColor> color) { fillColor_ = color; }
    CGPathFillRule fillRule() const { return fillRule_; }
    void setFillRule(CGPathFillRule rule) { fillRule_ = rule; }
    std::optional<CGColor> strokeColor() const { return strokeColor_; }
    void setStrokeColor(std::optional<CGColor> color) { strokeColor_ = color; }
    CGFloat lineWidth() const { return lineWidth_; }
    void setLineWidth(CGFloat width) { lineWidth_ = width; }
    CGLineCap lineCap() const { return lineCap_; }
    void setLineCap(CGLineCap cap) { lineCap_ = cap; }
    CGLineJoin lineJoin() const { return lineJoin_; }
    void setLineJoin(CGLineJoin join) { lineJoin_ = join; }
    CGFloat miterLimit() const { return miterLimit_; }
    void setMiterLimit(CGFloat limit) { miterLimit_ = limit; }
    // Empty: a solid line.
    const std::vector<CGFloat>& lineDashPattern() const { return lineDashPattern_; }
    void setLineDashPattern(std::vector<CGFloat> pattern) { lineDashPattern_ = std::move(pattern); }
    CGFloat lineDashPhase() const { return lineDashPhase_; }
    void setLineDashPhase(CGFloat phase) { lineDashPhase_ = phase; }
    // The stretch of the path that is stroked, as fractions of its length.
    CGFloat strokeStart() const { return strokeStart_; }
    void setStrokeStart(CGFloat value) { strokeStart_ = value; }
    CGFloat strokeEnd() const { return strokeEnd_; }
    void setStrokeEnd(CGFloat value) { strokeEnd_ = value; }

private:
    std::optional<CGPath> path_;
    std::optional<CGColor> fillColor_ = CGColor{0, 0, 0, 1};
    CGPathFillRule fillRule_ = CGPathFillRule::winding;
    // Empty means no stroke, so the line settings below have no effect until a colour is set.
    std::optional<CGColor> strokeColor_;
    CGFloat lineWidth_ = 1;
    CGLineCap lineCap_ = CGLineCap::butt;
    CGLineJoin lineJoin_ = CGLineJoin::miter;
    // Ratio of miter length to line width at which a sharp corner is cut to a bevel: 1 / sin(angle
    // / 2) passes 10 below about 11.5 degrees.
    CGFloat miterLimit_ = 10;
    std::vector<CGFloat> lineDashPattern_;
    CGFloat lineDashPhase_ = 0;
    CGFloat strokeStart_ = 0;
    // With the start at 0 this covers the whole path; 0.25 to 0.75 of a path 200 long would be the
    // stretch from 50 to 150.
    CGFloat strokeEnd_ = 1;
};

}  // namespace vyn
