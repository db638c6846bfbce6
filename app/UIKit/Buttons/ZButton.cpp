/*
 * A button that dims its subviews while touched and can cast an elevation shadow. The touch
 * overrides pass events on to UIButton and drive the dimming, which a feedback type of none turns
 * off. Elevation relies on makeLayer supplying a Material shadow layer as the button's backing
 * layer.
 */
#include "UIKit/Buttons/ZButton.hpp"

namespace vyn {

namespace {

constexpr CGFloat touchedAlpha = 0.35;
constexpr double releaseDuration = 0.25;
constexpr CGFloat buttonElevation = 2;

}  // namespace

ZButton::ZButton() : UIButton(CGRect::zero()) {}

void ZButton::setFeedbackType(ZFeedbackType feedback) {
    feedbackType_ = feedback;
}

std::shared_ptr<MDCShadowLayer> ZButton::shadowLayer() const {
    // The cast is unchecked, so it holds only as long as makeLayer, including any override in a
    // subclass, returns an MDCShadowLayer.
    return std::static_pointer_cast<MDCShadowLayer>(layer());
}

void ZButton::setDefaultElevation() {
    setElevation(buttonElevation);
}

void ZButton::setElevation(CGFloat elevation) {
    shadowLayer()->setElevation(elevation);
}

void ZButton::setTextColor(const UIColor& color) {
    // UIKit falls back to the normal state's value for states that have none of their own.
    setTitleColor(color, State::normal);
}

void ZButton::setText(std::optional<std::string> text) {
    setTitle(std::move(text), State::normal);
}

void ZButton::setAlignment(ZAlignment alignment) {
    setContentHorizontalAlignment(buttonAlignment(alignment));
}

void ZButton::touchDownState() {
    if (feedbackType_ == ZFeedbackType::none) {
        return;
    }
    for (const auto& view : subviews()) {
        view->setAlpha(touchedAlpha);
    }
}

void ZButton::touchUpState() {
    if (feedbackType_ == ZFeedbackType::none) {
        return;
    }
    // Loops over a copy of the list, so a change to the subviews along the way can't upset the
    // iteration. Each block holds its own handle to its view.
    for (const auto& view : std::vector(subviews())) {
        UIView::animate(releaseDuration, [view] { view->setAlpha(1); });
    }
}

void ZButton::touchesBegan(const UITouches& touches, const UIEvent* event) {
    UIButton::touchesBegan(touches, event);
    touchDownState();
}

void ZButton::touchesEnded(const UITouches& touches, const UIEvent* event) {
    UIButton::touchesEnded(touches, event);
    touchUpState();
}

// A cancelled touch gets no touchesEnded, so without this override the subviews would stay dimmed.
void ZButton::touchesCancelled(const UITouches& touches, const UIEvent* event) {
    touchUpState();
    UIButton::touchesCancelled(touches, event);
}

std::shared_ptr<CALayer> ZButton::makeLayer() const {
    return MDCShadowLayer::make();
}

}  // namespace vyn
