/*
 * Builds a bar that stacks a line of text over a button and passes the button's taps to a
 * delegate. The constructor creates the stack first, because the label and the button are then
 * added to it from top to bottom. After that, config sets the texts and the label's visibility,
 * while enableButton changes nothing but the button's style.
 */
#include "UIKit/CustomView/ZActioonView/ZActionView.hpp"

#include "Extensions.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Buttons/ZFlatButton.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/UIViews/UIViewAnimations.hpp"

namespace vyn {

ZActionView::ZActionView() : ZUIView(CGRect::zero()) {
    createViews();
}

void ZActionView::createViews() {
    createVerticalStackView();
    createLabel();
    createButton();
    setDefaultElevation();
}

void ZActionView::createVerticalStackView() {
    verticalStackView_ = std::make_shared<UIStackView>();
    verticalStackView_->setAxis(UIStackView::Axis::vertical);
    verticalStackView_->setDistribution(UIStackView::Distribution::fill);
    verticalStackView_->setAlignment(UIStackView::Alignment::leading);
    verticalStackView_->setSpacing(rawValue(ZConstants::Padding::k8));
    addSubview(verticalStackView_);
    setBottomConstraintWithSafeArea(*verticalStackView_, *this, ZConstants::Padding::k16);
    setSameLeadingTrailingConstraints(*verticalStackView_, *this, ZConstants::Padding::k16);
    setTopConstraint(*verticalStackView_, *this, ZConstants::Padding::k12);
}

void ZActionView::createLabel() {
    label_ = std::make_shared<ZLabel>(ZFontType::body2, ZLabelColor::secondary(), ZAlignment::center);
    verticalStackView_->addArrangedSubview(label_);
    // The stack's leading alignment does not stretch its rows, so this width is what lets the text
    // centre across the bar. The button needs the same constraint to fill the width.
    setSameWidthConstraint(*label_, *verticalStackView_);
}

void ZActionView::createButton() {
    actionButton_ = std::make_shared<ZFlatButton>(ZFlatButtonType::primary);
    verticalStackView_->addArrangedSubview(actionButton_);
    setSameWidthConstraint(*actionButton_, *verticalStackView_);
    actionButton_->addTarget(this, &ZActionView::actionButtonTapped, UIControl::Event::touchUpInside);
}

void ZActionView::config(const std::string& buttonText, const std::optional<std::string>& labelText) {
    actionButton_->setText(buttonText);
    if (hasValue(labelText)) {
        // The text is set before the label is shown, so a line hidden earlier does not come back
        // with its old words.
        label_->setText(labelText);
        zShow(*label_);
    } else {
        zHide(*label_);
    }
}

void ZActionView::enableButton(bool enabled) {
    actionButton_->setProperties(enabled ? ZFlatButtonType::primary : ZFlatButtonType::disabled);
}

void ZActionView::actionButtonTapped() {
    // The delegate is held weakly: lock keeps it alive during the call, and a tap after it has
    // gone does nothing.
    if (const auto listener = delegate_.lock()) {
        listener->actionButtonTapped(*this);
    }
}

}  // namespace vyn
