/*
 * Pins one wide button into the footer and switches its look and state by swapping the
 * ZFlatButtonType; the tap action is attached from outside through button().
 */
#include "Live/TripScore/RemoveTripFooter.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Buttons/ZFlatButton.hpp"

namespace vyn {

using Padding = ZConstants::Padding;

RemoveTripFooter::RemoveTripFooter() {
    button_ = std::make_shared<ZFlatButton>(ZFlatButtonType::disabled);
    button_->setText("SAVE AND EXIT");
    addSubview(button_);
    setSameLeadingTrailingConstraints(*button_, *this, Padding::k16);
    setBottomConstraint(*button_, *this, Padding::k16);
    // Centring on top of the bottom pin also fixes the footer's own height: 16 + 48 + 16 = 80.
    setCenterYConstraint(*button_, *this, 0);
    setHeightConstraint(*button_, Padding::k48);
}

void RemoveTripFooter::enableButton() {
    button_->setProperties(ZFlatButtonType::primary);
}

void RemoveTripFooter::disableButton() {
    button_->setProperties(ZFlatButtonType::disabled);
}

}  // namespace vyn
