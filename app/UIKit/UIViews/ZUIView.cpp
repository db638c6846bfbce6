/*
 * Turns touch callbacks into a dim-and-restore effect on the direct subviews, and elevation calls
 * into settings on the backing shadow layer. A touch that begins dims them; one that ends or is
 * cancelled goes through touchUpState, so both ways out restore them. The stored feedback type
 * gates both halves.
 */
#include "UIKit/UIViews/ZUIView.hpp"

namespace vyn {

namespace {

constexpr CGFloat dimmedAlpha = 0.35;
constexpr double restoreDuration = 0.25;
constexpr CGFloat defaultElevation = 8;

}  // namespace

ZUIView::ZUIView(const CGRect& frame) : UIView(frame) {}

void ZUIView::setFeedbackType(ZFeedbackType feedback) {
    feedbackType_ = feedback;
}

// The unchecked cast relies on makeLayer below: an override that returned another kind of layer
// would make this undefined behaviour.
std::shared_ptr<MDCShadowLayer> ZUIView::shadowLayer() const {
    return std::static_pointer_cast<MDCShadowLayer>(layer());
}

void ZUIView::setDefaultElevation() {
    setElevation(defaultElevation);
}

void ZUIView::setElevation(CGFloat elevation) {
    shadowLayer()->setElevation(elevation);
}

void ZUIView::touchDownState() {
    if (feedbackType_ == ZFeedbackType::none) {
        return;
    }
    for (const auto& subview : subviews()) {
        subview->setAlpha(dimmedAlpha);
    }
}

void ZUIView::touchUpState() {
    if (feedbackType_ == ZFeedbackType::none) {
        return;
    }
    // Iterates over a copy of the list, and each block shares ownership of its subview, so neither
    // depends on the hierarchy staying unchanged.
    const auto current = subviews();
    for (const auto& subview : current) {
        UIView::animate(restoreDuration, [subview] { subview->setAlpha(1.0); });
    }
}

void ZUIView::touchesBegan(const UITouches& touches, const UIEvent* event) {
    UIView::touchesBegan(touches, event);
    touchDownState();
}

void ZUIView::touchesEnded(const UITouches& touches, const UIEvent* event) {
    UIView::touchesEnded(touches, event);
    touchUpState();
}

void ZUIView::touchesCancelled(const UITouches& touches, const UIEvent* event) {
    touchUpState();
    UIView::touchesCancelled(touches, event);
}

std::shared_ptr<CALayer> ZUIView::makeLayer() const {
    return MDCShadowLayer::make();
}

}  // namespace vyn
