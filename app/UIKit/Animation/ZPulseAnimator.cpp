/*
 * Starts and stops a pulse layer placed behind an image view, for adopters of the interface that
 * are themselves a UIImageView.
 */
#include "UIKit/Animation/ZPulseAnimator.hpp"

#include "uikit/UIImageView.hpp"

namespace vyn {

void ZPulseAnimator::startPulseAnimation() {
    // A cross-cast from the interface to the adopter's other base; it gives null for adopters that
    // aren't image views.
    auto* imageView = dynamic_cast<UIImageView*>(this);
    if (imageView == nullptr) {
        return;
    }
    const auto& viewLayer = imageView->layer();
    if (pulseAnimation() == nullptr) {
        setPulseAnimation(ZPulseAnimation::make());
        if (auto* superlayer = viewLayer->superlayer()) {
            superlayer->insertSublayerBelow(pulseAnimation(), viewLayer.get());
        }
    }
    // Taken again on each start, so a view that has moved gets its rings at the new place.
    pulseAnimation()->setPosition(viewLayer->position());
    pulseAnimation()->startAnimation();
}

void ZPulseAnimator::stopPulseAnimation() {
    if (auto pulse = pulseAnimation()) {
        pulse->stopAnimation();
    }
}

}  // namespace vyn
