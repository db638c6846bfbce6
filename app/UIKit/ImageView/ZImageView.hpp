#pragma once

#include <memory>
#include <string>

#include "UIKit/Animation/ZPulseAnimator.hpp"
#include "uikit/UIImageView.hpp"

namespace vyn {

// The kit's image view: images scaled to fit, and on request a pulse behind it. Main thread only.
class ZImageView : public UIImageView, public ZPulseAnimator {
public:
    // A zero frame, no image, no pulse.
    ZImageView();
    // The named image of the resource bundle, the view as large as the image (zero without one).
    explicit ZImageView(const std::string& imageName);

    // Aspect fit, then the image; none clears it.
    void setImage(std::shared_ptr<UIImage> image);

    std::shared_ptr<ZPulseAnimation> pulseAnimation() const override { return pulseAnimation_; }
    void setPulseAnimation(std::shared_ptr<ZPulseAnimation> pulse) override {
        pulseAnimation_ = std::move(pulse);
    }

private:
    std::shared_ptr<ZPulseAnimation> pulseAnimation_;
};

}  // namespace vyn
