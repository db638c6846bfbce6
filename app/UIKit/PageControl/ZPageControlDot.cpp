/*
 * Draws one page dot as a button with a fixed 8-point square size, rounded at layout and coloured
 * by selection. No colour is set at construction, so the owner must call setSelectedSelected once.
 */
#include "UIKit/PageControl/ZPageControlDot.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZButtonBackgroundColor.hpp"
#include "UIKit/Helper/ViewDecoration.hpp"

namespace vyn {

ZPageControlDot::ZPageControlDot(const CGRect& frame) : UIButton(frame) {
    setup();
}

void ZPageControlDot::setup() {
    layout();
}

void ZPageControlDot::layout() {
    setSameWidthAndHeightConstraint(*this, ZConstants::Padding::k8);
    updateConstraints();
}

void ZPageControlDot::setSelectedSelected(bool selected) {
    setBackgroundColor(selected ? ZButtonBackgroundColor::accent() : ZButtonBackgroundColor::inactive());
}

void ZPageControlDot::layoutSubviews() {
    UIButton::layoutSubviews();
    // Half the height makes the square a circle, 4 for a height of 8. It is computed here because
    // the frame has its size only after layout.
    addCornerRadius(*this, frame().size.height / 2);
}

}  // namespace vyn
