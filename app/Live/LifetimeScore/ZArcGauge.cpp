/*
 * Draws a score dial from three parts: centred texts, a track layer and a progress view on top.
 * The constructor builds them once; config changes colours and track width, and the two set
 * overloads change the progress angle and the texts. The track's path depends on the bounds, so it
 * is rebuilt at each layout pass, while the progress view draws its own arc from the angles it is
 * given.
 */
#include "Live/LifetimeScore/ZArcGauge.hpp"

#include <algorithm>

#include "Extensions.hpp"
#include "Live/LifetimeScore/ZGradientArcView.hpp"
#include "Live/LifetimeScore/ZScoreView.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/Color/ZSeparatorColor.hpp"
#include "uikit/UIBezierPath.hpp"

namespace vyn {

ZArcGauge::ZArcGauge(CGFloat radius, ZArcGaugeGeometry geometry)
    : radius_(radius), geometry_(geometry), completeArcColor_(ZSeparatorColor::primary()) {
    // The helpers read radius_, geometry_ and completeArcColor_, so those must be initialised
    // first.
    setupView();
}

void ZArcGauge::setupView() {
    createScoreView();
    createCompleteArc();
    // Created after the track so that it lies above it; the other way round the track would cover
    // the progress.
    createProgressArc();
    setSameWidthAndHeightConstraint(*this, 2 * radius_);
}

void ZArcGauge::createScoreView() {
    scoreView_ = std::make_shared<ZScoreView>();
    addSubview(scoreView_);
    setCenterView(*scoreView_, *this, 0);
}

void ZArcGauge::createCompleteArc() {
    completeArcLayer_ = std::make_shared<CAShapeLayer>();
    completeArcLayer_->setStrokeColor(completeArcColor_.cgColor());
    completeArcLayer_->setLineWidth(geometry_.arcStrokeWidth);
    completeArcLayer_->setFillColor(UIColor::clear().cgColor());
    completeArcLayer_->setLineCap(CGLineCap::square);
    layer()->addSublayer(completeArcLayer_);
}

void ZArcGauge::createProgressArc() {
    progressGradientArc_ = std::make_shared<ZGradientArcView>();
    addSubview(progressGradientArc_);
    setConstraintEqualTo(*progressGradientArc_, *this, 0);
    progressGradientArc_->setBackgroundColor(ZBackgroundColor::clear());
    progressGradientArc_->setStartAngle(geometry_.arcStartAngle);
    progressGradientArc_->setLineWidth(geometry_.arcStrokeWidth);
}

void ZArcGauge::config(const UIColor& progressArcStartColor, const UIColor& endColor,
                       const UIColor& backgroundArcColor, CGFloat arcStrokeWidth) {
    completeArcLayer_->setStrokeColor(backgroundArcColor.cgColor());
    // arcPath still insets by the geometry's width, so a different width here thickens or thins
    // the track around the same centre line.
    completeArcLayer_->setLineWidth(arcStrokeWidth);
    progressGradientArc_->setStartColor(progressArcStartColor);
    progressGradientArc_->setEndColor(endColor);
}

void ZArcGauge::set(int progress) {
    progressGradientArc_->setEndAngle(endAngle(progress));
}

CGFloat ZArcGauge::endAngle(int progress) const {
    // The part of the circle the track covers: 360 - (135 - 45) = 270 degrees for the weekly
    // gauge, 360 - (131 - 49) = 278 for the lifetime one.
    const CGFloat sweep = 360 - (geometry_.arcStartAngle - geometry_.arcEndAngle);
    const CGFloat step = sweep / maximumProgress;
    // For the weekly gauge a step is 2.7 degrees, so 0 gives 135, 50 gives 270 (the top) and 100
    // gives 405. That is 45 plus a full turn, left unreduced so that the end stays above the
    // start.
    return geometry_.arcStartAngle + static_cast<CGFloat>(std::clamp(progress, 0, maximumProgress)) * step;
}

void ZArcGauge::set(const std::string& score, const std::string& totalScore) {
    scoreView_->set(score, totalScore);
}

void ZArcGauge::animateProgress() {
    // Replays the reveal only; the end angle stays as set(int) left it.
    progressGradientArc_->animate();
}

void ZArcGauge::layoutSubviews() {
    ZUIView::layoutSubviews();
    drawCompleteArcLayer();
}

void ZArcGauge::drawCompleteArcLayer() {
    completeArcLayer_->setPath(arcPath());
}

CGPath ZArcGauge::arcPath() const {
    const auto size = bounds().size;
    // A stroke straddles its path, so the path is inset by half the width to keep the outer edge
    // at radius_: 90 - 16 / 2 = 82, a band from 74 to 90. The progress view reaches the same 82
    // from its 180-point side, (180 - 16) / 2.
    return UIBezierPath::arcCenter({size.width / 2, size.height / 2}, radius_ - geometry_.arcStrokeWidth / 2,
                                   deg2rad(geometry_.arcStartAngle), deg2rad(geometry_.arcEndAngle), true)
        .cgPath();
}

}  // namespace vyn
