#pragma once

#include <memory>
#include <optional>

#include "quartzcore/CAAnimationGroup.hpp"
#include "quartzcore/CAReplicatorLayer.hpp"

namespace vyn {

// Rings pulsing out from a point: one 80-point circle, invisible at rest, repeated numberOfPulse times with
// a time offset; each ring grows from nothing to full size while it fades from its start opacity to 0.
// Runs until stopped (its repeat count is the largest finite float). Main thread only.
class ZPulseAnimation : public CAReplicatorLayer {
public:
    static std::shared_ptr<ZPulseAnimation> make() { return std::make_shared<ZPulseAnimation>(); }

    ZPulseAnimation();

    int numberOfPulse() const { return numberOfPulse_; }
    // Below 1 counts as 1; the instances and their delay follow at once.
    virtual void setNumberOfPulse(int count);
    double animationDuration() const { return animationDuration_; }
    // The instance delay follows at once; the rings' own duration with the next start.
    virtual void setAnimationDuration(double seconds);
    // Also the circle's colour.
    void setBackgroundColor(std::optional<CGColor> color) override;
    // Also the running group's repeat count.
    void setRepeatCount(float count) override;

    const std::shared_ptr<CALayer>& pulse() const { return pulse_; }
    virtual void updateInstanceContAndDelay();
    virtual void createAnimationGroup();
    virtual void setupPulse();
    virtual void updatePulse();
    virtual void startAnimation();
    virtual void stopAnimation();

private:
    std::shared_ptr<CALayer> pulse_ = CALayer::make();
    std::shared_ptr<CAAnimationGroup> animationGroup_;
    double alpha_ = 1.0;
    const double radius_ = 40;
    int numberOfPulse_ = 5;
    double animationDuration_ = 3.0;
};

}  // namespace vyn
