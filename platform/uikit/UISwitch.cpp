/*
 * Holds an on/off state that a tap inside the bounds flips, and paints a track and thumb to match.
 * The size is fixed at 51 x 31, whatever frame is passed in.
 */
#include "uikit/UISwitch.hpp"

#include "uikit/UIGraphics.hpp"
#include "uikit/render/ControlDrawing.hpp"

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
        // The state changes before the actions are sent, so a handler that reads isOn gets the new
        // value.
        setOn(!on_, true);
        sendActions(Event::valueChanged);
    }
    UIControl::touchesEnded(touches, event);
}

void UISwitch::draw(const CGRect&) {
    const auto context = UIGraphicsGetCurrentContext();
    if (context == nullptr) {
        return;
    }
    const CGRect track(bounds().origin, CGSize{51, 31});
    const UIColor trackColor =
        on_ ? onTintColor_.value_or(UIColor::systemGreen()) : UIColor(0.47, 0.47, 0.5, 0.16);
    ControlDrawing::fill(*context, CGPath::roundedRect(track, track.height() / 2), trackColor);
    constexpr CGFloat kThumb = 27;
    // A margin of 2 remains all round: the thumb starts at x = 2 when off and at 51 - 2 - 27 = 22
    // when on, and 2 + 27 + 2 fills the height of 31.
    const CGRect thumb(on_ ? track.maxX() - 2 - kThumb : track.minX() + 2, track.minY() + 2, kThumb, kThumb);
    ControlDrawing::fillWithShadow(*context, CGPath::ellipse(thumb),
                                   thumbTintColor_.value_or(UIColor::white()));
}

}  // namespace vyn
