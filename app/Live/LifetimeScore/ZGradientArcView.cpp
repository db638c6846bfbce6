#include "Live/LifetimeScore/ZGradientArcView.hpp"

#include <algorithm>
#include <optional>

#include "Extensions.hpp"
#include "Live/LifetimeScore/ArcSegment.hpp"
#include "UIKit/Color/ZSeparatorColor.hpp"
#include "quartzcore/CABasicAnimation.hpp"
#include "uikit/UIBezierPath.hpp"

namespace vyn {

namespace {

constexpr double revealDuration = 1.0;

}  // namespace

ZGradientArcView::ZGradientArcView(std::optional<UIColor> baseColor)
    : baseColor_(baseColor.value_or(ZSeparatorColor::primary())) {
    // Every field's setter marks the view for display, so what it drew holds until then.
    setKeepsDrawingUntilMarked(true);
    addBaseLayer();
}

void ZGradientArcView::addBaseLayer() {
    baseLayer_ = std::make_shared<CAShapeLayer>();
    baseLayer_->setLineCap(CGLineCap::square);
    baseLayer_->setStrokeColor(baseColor_.cgColor());
    baseLayer_->setFillColor(UIColor::clear().cgColor());
    layer()->setMask(baseLayer_);
}

void ZGradientArcView::setLineWidth(CGFloat width) {
    lineWidth_ = width;
    setNeedsDisplay();
}

void ZGradientArcView::setStartColor(const UIColor& color) {
    startColor_ = color;
    setNeedsDisplay();
}

void ZGradientArcView::setEndColor(const UIColor& color) {
    endColor_ = color;
    setNeedsDisplay();
}

void ZGradientArcView::setStartAngle(CGFloat angle) {
    startAngle_ = angle;
    setNeedsDisplay();
}

void ZGradientArcView::setEndAngle(CGFloat angle) {
    endAngle_ = angle;
    setNeedsDisplay();
}

// Square caps make each segment overlap its neighbours, so the chain reads as one band. Neighbours of one
// colour are stroked together (a band of one colour, as both gauges draw, is a single stroke): the pixels
// are the same, the hundreds of separate strokes are not.
void ZGradientArcView::draw(const CGRect& rect) {
    ZUIView::draw(rect);
    const auto size = bounds().size;
    const CGPoint centre{size.width / 2, size.height / 2};
    const CGFloat radius = (std::min(size.width, size.height) - lineWidth_) / 2;
    UIBezierPath maskPath;
    std::optional<UIBezierPath> run;
    std::optional<UIColor> runColor;
    const auto strokeRun = [&] {
        if (run) {
            runColor->setStroke();
            run->stroke();
        }
    };
    for (const auto& segment : ArcSegment::chain(startAngle_, endAngle_, startColor_, endColor_)) {
        auto arc = UIBezierPath::arcCenter(centre, radius, deg2rad(segment.from), deg2rad(segment.to), true);
        maskPath.append(arc);
        if (runColor != segment.color) {
            strokeRun();
            run.emplace();
            run->lineWidth = lineWidth_;
            run->lineCapStyle = CGLineCap::square;
            runColor = segment.color;
        }
        run->append(arc);
    }
    strokeRun();
    setBaseLayerPath(maskPath.cgPath());
}

void ZGradientArcView::setBaseLayerPath(const CGPath& path) {
    baseLayer_->setPath(path);
    baseLayer_->setLineWidth(lineWidth_);
}

void ZGradientArcView::animate() {
    auto reveal = std::make_shared<CABasicAnimation>("strokeEnd");
    reveal->timingFunction = CAMediaTimingFunction::named(CAMediaTimingFunction::Name::easeOut);
    reveal->fromValue = 0.0;
    reveal->toValue = 1.0;
    reveal->duration = revealDuration;
    baseLayer_->setStrokeEnd(1);
    baseLayer_->add(reveal, "line");
}

}  // namespace vyn
