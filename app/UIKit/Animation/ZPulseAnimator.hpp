#pragma once

#include <memory>

#include "UIKit/Animation/ZPulseAnimation.hpp"

namespace vyn {

// An image view that can send rings pulsing out from behind itself. The defaults serve every adopter that
// is an image view.
class ZPulseAnimator {
public:
    virtual ~ZPulseAnimator() = default;

    virtual std::shared_ptr<ZPulseAnimation> pulseAnimation() const = 0;
    virtual void setPulseAnimation(std::shared_ptr<ZPulseAnimation> pulse) = 0;
    // Makes the pulse on first use and puts it directly below the view's layer when the view's layer has a
    // superlayer at that moment (never later); then centres it on the view and (re)starts the rings.
    virtual void startPulseAnimation();
    // Stops the rings; the pulse layer stays where it is for a later start.
    virtual void stopPulseAnimation();
};

}  // namespace vyn
