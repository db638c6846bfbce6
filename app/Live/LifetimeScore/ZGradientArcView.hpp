#pragma once

#include <memory>
#include <optional>

#include "UIKit/UIViews/ZUIView.hpp"
#include "quartzcore/CAShapeLayer.hpp"

namespace vyn {

// One circular arc painted as a chain of one-degree segments whose colours run from a start colour to an
// end colour. A shape layer stroking the same segments masks the view, so only the band shows, and
// animate() reveals the band along its length within one second. Any field write redraws the whole arc at
// the next display pass.
class ZGradientArcView : public ZUIView {
public:
    // Only the base colour's alpha matters: it is the mask's stroke.
    explicit ZGradientArcView(std::optional<UIColor> baseColor = std::nullopt);

    CGFloat lineWidth() const { return lineWidth_; }
    void setLineWidth(CGFloat width);
    const UIColor& startColor() const { return startColor_; }
    void setStartColor(const UIColor& color);
    const UIColor& endColor() const { return endColor_; }
    void setEndColor(const UIColor& color);
    CGFloat startAngle() const { return startAngle_; }
    void setStartAngle(CGFloat angle);
    CGFloat endAngle() const { return endAngle_; }
    void setEndAngle(CGFloat angle);

    void animate();
    const std::shared_ptr<CAShapeLayer>& baseLayer() const { return baseLayer_; }

    void draw(const CGRect& rect) override;

private:
    void addBaseLayer();
    void setBaseLayerPath(const CGPath& path);

    CGFloat lineWidth_ = 3;
    UIColor startColor_{0, 1, 0, 1};
    UIColor endColor_{0, 0, 0, 0};
    CGFloat startAngle_ = 0;
    CGFloat endAngle_ = 360;
    std::shared_ptr<CAShapeLayer> baseLayer_;
    UIColor baseColor_;
};

}  // namespace vyn
