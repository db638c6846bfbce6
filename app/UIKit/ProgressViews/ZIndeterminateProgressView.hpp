#pragma once

#include <memory>

#include "UIKit/Color/ZColor.hpp"
#include "UIKit/UIViews/ZUIView.hpp"
#include "quartzcore/CAShapeLayer.hpp"

namespace vyn {

// A 4-point track with a segment a quarter of its width that slides one track width to the right while it
// stretches (twice as wide half-way, 0.9 at 90 %), once a second without end, while work of open length
// runs. Starts only in a window. Main thread only.
class ZIndeterminateProgressView : public ZUIView {
public:
    // Whatever the frame, the view starts from a zero frame.
    explicit ZIndeterminateProgressView(const CGRect& frame = CGRect::zero());

    using UIView::setBackgroundColor;

    const std::shared_ptr<CAShapeLayer>& progressBarLayer() const { return progressBarLayer_; }
    // The hidden flag, then the animation started when visible and stopped when hidden.
    virtual void setHiddenIsHidden(bool isHidden);
    // The track.
    virtual void setBackgroundColor(const UIColor& color = ZColor::evergreen06().withAlphaComponent(0.3));
    // The segment.
    virtual void setProgressBarColor(const UIColor& color = ZColor::evergreen06());
    // Nothing outside a window; starting again restarts the cycle.
    virtual void startAnimating();
    // The segment returns to the leading edge.
    virtual void stopAnimating();

    void layoutSubviews() override;

private:
    void setupViews();
    void createProgressLayer();

    std::shared_ptr<CAShapeLayer> progressBarLayer_;
};

}  // namespace vyn
