/*
 * Builds a row from a raw reason text and mirrors the choice in its radio button. Image and
 * display text are looked up once, during construction. The cell does not store which row is
 * chosen: the sheet tells it through selectCell and unselectCell, and hears of radio taps through
 * the action given to setRadioTapped.
 */
#include "Live/TripScore/RemoveTripTypeCell.hpp"

#include "Live/TripScore/TripReasonRemovalList.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Buttons/ZRadioButton.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/ImageView/ZImageView.hpp"
#include "UIKit/Labels/ZLabel.hpp"

namespace vyn {

// The reason is stored in the initialiser list because setupView reads it straight away; nothing
// looks it up again afterwards.
RemoveTripTypeCell::RemoveTripTypeCell(std::string reason) : removalReason_(std::move(reason)) {
    setupView();
}

RemoveTripTypeCell::RemoveTripTypeCell(CellStyle style, std::optional<std::string> reuseIdentifier)
    : ZTableViewCell(style, std::move(reuseIdentifier)) {
    setupView();
}

void RemoveTripTypeCell::setupView() {
    using Padding = ZConstants::Padding;
    setBackgroundColor(ZColor::white());
    setShowBottomSeparator(false);
    icon_ = std::make_shared<ZImageView>();
    if (const auto reason = tripReasonRemovalListFromRaw(removalReason_.value_or(""))) {
        icon_->setImage(image(*reason));
        displayText_ = getDisplayText(*reason);
    }
    removeTripReasonLabel_ = std::make_shared<ZLabel>(ZFontType::body2);
    removeTripReasonLabel_->setText(displayText_);
    removeTripReasonLabel_->setTextColor(ZColor::phantomgrey10());
    radioButton_ = std::make_shared<ZRadioButton>(ZRadioButtonType::radio);
    radioButton_->addTarget(this, &RemoveTripTypeCell::radioButtonTapped, UIControl::Event::touchUpInside);
    addSubview(icon_);
    addSubview(removeTripReasonLabel_);
    addSubview(radioButton_);
    setCenterYConstraint(*icon_, *this, 0);
    setLeadingConstraint(*icon_, *this, Padding::k16);
    setCenterYConstraint(*removeTripReasonLabel_, *this, 0);
    setAfterView(*removeTripReasonLabel_, *icon_, Padding::k8);
    setCenterYConstraint(*radioButton_, *this, 0);
    setTrailingConstraint(*radioButton_, *this, Padding::k16);
}

// Changes the look alone; the chosen index is kept in the sheet's view model.
void RemoveTripTypeCell::selectCell() {
    radioButton_->setSelected(true);
}

void RemoveTripTypeCell::unselectCell() {
    radioButton_->setSelected(false);
}

// Choosing by the radio button is choosing the row; a cell outside a sheet only turns its own look over.
void RemoveTripTypeCell::radioButtonTapped() {
    // The sheet's action already ends in selectCell, so falling through to the toggle below would
    // turn the freshly selected radio off again.
    if (radioTapped_) {
        radioTapped_();
        return;
    }
    radioButton_->setSelected(!radioButton_->isSelected());
}

}  // namespace vyn
