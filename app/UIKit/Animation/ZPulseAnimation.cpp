/*
 * Draws expanding, fading circles by letting a replicator layer repeat one pulse layer with a time
 * offset. The setters keep count, duration and colour in step, and startAnimation builds the
 * animation group from the values held at that time. A changed duration therefore needs a new
 * start to reach the circle's own animation.
 */
#include "UIKit/Animation/ZPulseAnimation.hpp"

#include <algorithm>
#include <limits>

#include "UIKit/Color/ZColor.hpp"
#include "quartzcore/CABasicAnimation.hpp"
#include "quartzcore/CAKeyframeAnimation.hpp"
#include "uikit/UIScreen.hpp"

namespace vyn {

ZPulseAnimation::ZPulseAnimation() {
    setupPulse();
    // The largest float stands for practically endless repetition.
    setRepeatCount(std::numeric_limits<float>::max());
    setBackgroundColor(ZColor::midnightblue08().cgColor());
    updateInstanceContAndDelay();
}

void ZPulseAnimation::setNumberOfPulse(int count) {
    // At least one pulse, which also keeps the division in updateInstanceContAndDelay away from
    // zero.
    numberOfPulse_ = std::max(1, count);
    updateInstanceContAndDelay();
}

void ZPulseAnimation::setAnimationDuration(double seconds) {
    animationDuration_ = seconds;
    updateInstanceContAndDelay();
}

void ZPulseAnimation::setBackgroundColor(std::optional<CGColor> color) {
    CAReplicatorLayer::setBackgroundColor(color);
    pulse_->setBackgroundColor(color);
}

void ZPulseAnimation::setRepeatCount(float count) {
    CAReplicatorLayer::setRepeatCount(count);
    // There is no group before a start or after a stop; createAnimationGroup then picks the count
    // up from the layer.
    if (animationGroup_) {
        animationGroup_->repeatCount = count;
    }
}

void ZPulseAnimation::updateInstanceContAndDelay() {
    setInstanceCount(numberOfPulse_);
    // Spreads the copies evenly over one cycle: 3 pulses in 6 seconds start 2 seconds apart.
    setInstanceDelay(animationDuration_ / numberOfPulse_);
}

void ZPulseAnimation::createAnimationGroup() {
    auto scale = std::make_shared<CABasicAnimation>("transform.scale.xy");
    scale->fromValue = 0.0;
    scale->toValue = 1.0;
    scale->duration = animationDuration_;

    auto fade = std::make_shared<CAKeyframeAnimation>("opacity");
    fade->duration = animationDuration_;
    fade->values = {alpha_, alpha_ * 0.5, 0.0};
    // With an alpha of 0.4 the opacity goes from 0.4 to 0.2 in the first fifth of the cycle, then
    // slowly to 0, before the group's easing is applied.
    fade->keyTimes = {0, 0.2, 1};

    animationGroup_ = std::make_shared<CAAnimationGroup>();
    animationGroup_->animations = {scale, fade};
    animationGroup_->duration = animationDuration_;
    animationGroup_->repeatCount = repeatCount();
    animationGroup_->timingFunction =
        CAMediaTimingFunction::named(CAMediaTimingFunction::Name::defaultTiming);
    animationGroup_->isRemovedOnCompletion = true;
}

void ZPulseAnimation::setupPulse() {
    pulse_->setContentsScale(UIScreen::main().scale());
    // The resting opacity is 0, so the circle shows only while the group animates it.
    pulse_->setOpacity(0);
    addSublayer(pulse_);
    updatePulse();
}

void ZPulseAnimation::updatePulse() {
    pulse_->setBounds(CGRect(0, 0, 2 * radius_, 2 * radius_));
    // Half the side of the square bounds makes a circle: a radius of 50 gives a 100 by 100 box.
    pulse_->setCornerRadius(radius_);
    pulse_->setBackgroundColor(backgroundColor());
}

void ZPulseAnimation::startAnimation() {
    // Applies the current radius and colour. Adding a sublayer that is already there moves it and
    // creates no second one.
    setupPulse();
    createAnimationGroup();
    pulse_->add(animationGroup_, "pulseAnimation");
}

void ZPulseAnimation::stopAnimation() {
    pulse_->removeAllAnimations();
    animationGroup_ = nullptr;
}

}  // namespace vyn
