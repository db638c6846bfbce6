#pragma once

#include <memory>

#include "UIKit/UIViews/ZFeedbackType.hpp"
#include "UIKit/UIViews/ZHidable.hpp"
#include "material/MDCShadowLayer.hpp"
#include "uikit/UIView.hpp"

namespace vyn {

// The base view of the kit. Its layer is the Material shadow layer, so any view built on it can cast an
// elevation shadow (none until a subclass asks for one), and it can dim its direct subviews while a finger
// is on it (feedback `none` until a subclass switches it on). Main thread only.
class ZUIView : public UIView, public ZHidable {
public:
    explicit ZUIView(const CGRect& frame = CGRect::zero());

    virtual void setFeedbackType(ZFeedbackType feedback);
    // The backing layer; always a shadow layer.
    virtual std::shared_ptr<MDCShadowLayer> shadowLayer() const;
    // Elevation 8, through setElevation so that an override sees it.
    virtual void setDefaultElevation();
    virtual void setElevation(CGFloat elevation);
    // Dims every direct subview to 0.35 at once.
    virtual void touchDownState();
    // Animates every direct subview to full opacity over 0.25 s, whatever alpha it had before.
    virtual void touchUpState();

    void touchesBegan(const UITouches& touches, const UIEvent* event) override;
    void touchesEnded(const UITouches& touches, const UIEvent* event) override;
    // Restores the subviews before the platform handles the cancellation.
    void touchesCancelled(const UITouches& touches, const UIEvent* event) override;

protected:
    std::shared_ptr<CALayer> makeLayer() const override;

private:
    ZFeedbackType feedbackType_ = ZFeedbackType::none;
};

}  // namespace vyn
