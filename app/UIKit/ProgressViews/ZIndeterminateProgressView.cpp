/*
 * Draws a moving segment as a shape layer inside the track and animates it with a repeating group
 * of a slide and a stretch. Layout sizes the segment, while starting the animation reads the track
 * width for the slide. Showing the view through setHiddenIsHidden starts the cycle and hiding it
 * removes the animation.
 */
#include "UIKit/ProgressViews/ZIndeterminateProgressView.hpp"

#include <limits>

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Constants/ZConstants.hpp"
#include "quartzcore/CAAnimationGroup.hpp"
#include "quartzcore/CAKeyframeAnimation.hpp"

namespace vyn {

ZIndeterminateProgressView::ZIndeterminateProgressView(const CGRect&) : ZUIView(CGRect::zero()) {
    // Virtual calls made from here reach this class's versions, not a subclass's overrides.
    setupViews();
}

void ZIndeterminateProgressView::setHiddenIsHidden(bool isHidden) {
    setHidden(isHidden);
    if (isHidden) {
        stopAnimating();
    } else {
        startAnimating();
    }
}

void ZIndeterminateProgressView::setBackgroundColor(const UIColor& color) {
    // The qualified name is needed: an unqualified call would pick this same override and recurse
    // without end.
    UIView::setBackgroundColor(color);
}

void ZIndeterminateProgressView::setProgressBarColor(const UIColor& color) {
    progressBarLayer_->setFillColor(color.cgColor());
}

void ZIndeterminateProgressView::startAnimating() {
    if (window() == nullptr) {
        return;
    }
    auto position = std::make_shared<CAKeyframeAnimation>("position.x");
    position->keyTimes = {0, 1};
    position->values = {0.0, static_cast<double>(bounds().size.width)};
    // The values are offsets added to the layer's own position. On a 320-point track the segment
    // moves from 0 to 320 points beyond its resting place.
    position->isAdditive = true;

    // The scales are built on the layer's present transform, so the last keyframe ends exactly
    // there.
    const CATransform3D own = layer()->transform();
    auto stretch = std::make_shared<CAKeyframeAnimation>("transform");
    stretch->values = {CATransform3DScale(own, 1, 1, 1), CATransform3DScale(own, 2, 1, 1),
                       CATransform3DScale(own, 0.9, 1, 1), own};
    // For an 80-point segment the width is 160 at half the cycle, 72 at 90 % and 80 again at the
    // end.
    stretch->keyTimes = {0, 0.5, 0.9, 1};
    const auto easing = CAMediaTimingFunction::named(CAMediaTimingFunction::Name::easeInEaseOut);
    // One curve for each of the three intervals between the four values.
    stretch->timingFunctions = {easing, easing, easing};
    stretch->fillMode = CAMediaTimingFillMode::forwards;
    stretch->isRemovedOnCompletion = false;

    auto group = std::make_shared<CAAnimationGroup>();
    group->animations = {position, stretch};
    group->duration = 1.0;
    group->repeatDuration = std::numeric_limits<double>::infinity();
    // The fixed key makes a new start replace the running group instead of adding a second one.
    progressBarLayer_->add(group, "group");
}

void ZIndeterminateProgressView::stopAnimating() {
    progressBarLayer_->removeAllAnimations();
}

void ZIndeterminateProgressView::layoutSubviews() {
    ZUIView::layoutSubviews();
    const CGRect segment(0, 0, bounds().size.width / 4, bounds().size.height);
    progressBarLayer_->setPath(CGPath::rect(segment));
    progressBarLayer_->setFrame(segment);
}

void ZIndeterminateProgressView::setupViews() {
    // Must come first: setProgressBarColor dereferences the layer.
    createProgressLayer();
    setBackgroundColor();
    setProgressBarColor();
    setHeightConstraint(*this, rawValue(ZConstants::ProgressViewHeight::four));
}

void ZIndeterminateProgressView::createProgressLayer() {
    progressBarLayer_ = CAShapeLayer::make();
    // The bounds are still zero during construction; layoutSubviews gives the segment its real
    // size.
    progressBarLayer_->setPath(CGPath::rect(bounds()));
    progressBarLayer_->setFrame(bounds());
    layer()->insertSublayer(progressBarLayer_, 0);
}

}  // namespace vyn
