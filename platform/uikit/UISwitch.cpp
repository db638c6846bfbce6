#include "uikit/UISwitch.hpp"

namespace vyn {

UISwitch::UISwitch(const CGRect& frame) : UIControl(CGRect(frame.origin, CGSize{51, 31})) {}

void UISwitch::setOn(bool on, bool animated) {
    (void)animated;  // The thumb's slide is drawing; the value changes at once.
    if (on_ == on) {
        return;
    }
    on_ = on;
    setNeedsDisplay();
}

void UISwitch::touchesEnded(const UITouches& touches, const UIEvent* event) {
    const bool inside = !touches.empty() && pointInside(touches.front()->location(this), nullptr);
    if (isEnabled() && inside) {
        setOn(!on_, true);
        sendActions(Event::valueChanged);
    }
    UIControl::touchesEnded(touches, event);
}

}  // namespace vyn
