/*
 * Lays out the error card and passes its button taps on. The constructor builds the views once and
 * then calls config, which copies the view model's answers into them; a later change of view model
 * shows only after another config. Taps go from the buttons to the two handlers and from there to
 * the delegate, together with the error record.
 */
#include "UIKit/ErrorView/RUKErrorView.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Buttons/ZFlatButton.hpp"
#include "UIKit/Buttons/ZOutlineButton.hpp"
#include "UIKit/Labels/ZLabel.hpp"

namespace vyn {

// The record is read from errorVM before the pointer is moved away. This holds because members are
// initialised in the order the class declares them, and error_ comes before errorVM_; swapping
// those declarations would read a moved-from pointer. The view model passed in must not be null.
RUKErrorView::RUKErrorView(std::shared_ptr<ZErrorVM> errorVM, CGFloat padding)
    : ZUIView(CGRect::zero()), error_(errorVM->error()), errorVM_(std::move(errorVM)), padding_(padding) {
    setupView();
    config();
}

void RUKErrorView::setupView() {
    createVerticalStackView();
}

void RUKErrorView::createVerticalStackView() {
    verticalStackView_ = std::make_shared<UIStackView>();
    verticalStackView_->setAxis(UIStackView::Axis::vertical);
    verticalStackView_->setSpacing(rawValue(ZConstants::Padding::k16));
    verticalStackView_->setDistribution(UIStackView::Distribution::equalSpacing);
    verticalStackView_->setAlignment(UIStackView::Alignment::leading);
    verticalStackView_->setLayoutMarginsRelativeArrangement(true);
    // The card's own padding is the only inset: with a padding of 0 the title sits flush with the edges.
    verticalStackView_->setLayoutMargins(UIEdgeInsets{});
    // The stack joins the card before it is constrained. Being tied at top and bottom, it also
    // gives the card its height: padding, rows and 24 points below.
    addSubview(verticalStackView_);
    setTopConstraint(*verticalStackView_, *this, padding_);
    setSameLeadingTrailingConstraints(*verticalStackView_, *this, padding_);
    setBottomConstraint(*verticalStackView_, *this, ZConstants::Padding::k24);

    titleLabel_ = std::make_shared<ZLabel>(ZFontType::title1, ZLabelColor::primary(), ZAlignment::natural);
    verticalStackView_->addArrangedSubview(titleLabel_);

    bodyLabel_ = std::make_shared<ZLabel>(ZFontType::body2, ZLabelColor::secondary(), ZAlignment::natural);
    bodyLabel_->setNumberOfLines();
    verticalStackView_->addArrangedSubview(bodyLabel_);

    // The order of adding is the order on screen, so the secondary button sits above the primary
    // one when both are visible.
    secondaryActionButton_ = std::make_shared<ZOutlineButton>();
    verticalStackView_->addArrangedSubview(secondaryActionButton_);
    // The stack aligns its rows to the leading edge at their own width, so each button needs this
    // constraint to fill the row.
    setSameWidthConstraint(*secondaryActionButton_, *verticalStackView_);
    secondaryActionButton_->addTarget(this, &RUKErrorView::secondaryActionButtonTapped,
                                      UIControl::Event::touchUpInside);

    primaryActionButton_ = std::make_shared<ZFlatButton>(ZFlatButtonType::primary);
    verticalStackView_->addArrangedSubview(primaryActionButton_);
    setSameWidthConstraint(*primaryActionButton_, *verticalStackView_);
    primaryActionButton_->addTarget(this, &RUKErrorView::primaryActionButtonTapped,
                                    UIControl::Event::touchUpInside);
}

void RUKErrorView::config() {
    // Guards against a view model that was set to null later; the card then keeps its former
    // content.
    if (errorVM_ == nullptr) {
        return;
    }
    titleLabel_->setText(errorVM_->title());
    titleLabel_->setTextColor(errorVM_->titleColor());
    bodyLabel_->setText(errorVM_->subTitle());
    secondaryActionButton_->setData(errorVM_->secondaryButtonIcon(), errorVM_->secondaryButtonText());
    // A stack view leaves hidden rows out of its layout, so a hidden button takes up neither
    // height nor spacing. Both buttons are filled regardless, and only this flag decides what is
    // seen.
    secondaryActionButton_->setHidden(!errorVM_->showSecondaryButton());
    primaryActionButton_->setText(errorVM_->primaryButtonText());
    primaryActionButton_->setHidden(!errorVM_->showPrimaryButton());
}

// The delegate is held weakly: locking it keeps it alive during the call, and a tap after it is
// gone does nothing.
void RUKErrorView::secondaryActionButtonTapped() {
    if (const auto delegate = delegate_.lock()) {
        delegate->didTapSecondaryActionButton(*this, error_);
    }
}

void RUKErrorView::primaryActionButtonTapped() {
    if (const auto delegate = delegate_.lock()) {
        delegate->didTapPrimaryActionButton(*this, error_);
    }
}

}  // namespace vyn
