/*
 * Lays out a tappable prefix box beside an outlined number field and passes texts, colours and
 * focus on to them. A tap on the box goes to the weakly held delegate, while edits go straight
 * from the inner field to the text-field delegate set by the owner. The selection flag decides the
 * border of the box, and the enabled flag governs both typing and prefix taps.
 */
#include "LoginAndSignup/Mobile/View/MobileNumberView.hpp"

#include "LoginAndSignup/Mobile/View/MobilePrefixView.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZSeparatorColor.hpp"
#include "UIKit/Helper/ViewDecoration.hpp"
#include "UIKit/TextField/ZTextField.hpp"
#include "uikit/UITapGestureRecognizer.hpp"
#include "uikit/UITextField.hpp"

namespace vyn {

MobileNumberView::MobileNumberView() {
    // The field must come first: createPrefixView constrains the box against textField_, which
    // would still be null the other way round.
    createTextfieldView();
    createPrefixView();
}

void MobileNumberView::createTextfieldView() {
    textField_ = std::make_shared<ZTextField>(ZTextFieldType::outlined);
    addSubview(textField_);
    setTopConstraint(*textField_, *this, 0);
    setBottomConstraint(*textField_, *this, 0);
    setTrailingConstraint(*textField_, *this, ZConstants::Padding::k16);
    textField_->setKeyboard(UITextInputTraits::UIKeyboardType::asciiCapableNumberPad);
    textField_->textField()->setTextContentType(UITextInputTraits::UITextContentType::telephoneNumber);
}

void MobileNumberView::createPrefixView() {
    prefixView_ = std::make_shared<MobilePrefixView>();
    addSubview(prefixView_);
    setTopConstraint(*prefixView_, *textField_, 10);
    setLeadingConstraint(*prefixView_, *this, 0);
    setBottomConstraint(*prefixView_, *textField_, ZConstants::Padding::k16);
    // The field has no leading constraint of its own, so this gap to the fixed-width box is what
    // places its left edge.
    setBeforeView(*prefixView_, *textField_, ZConstants::Padding::k12);
    setWidthConstraint(*prefixView_, 116);
    // Goes through the setter although the flag already starts as false, because the setter also
    // draws the first border.
    setSelectView(false);
    addCornerRadiusCornerRadius(*prefixView_);
    prefixView_->addGestureRecognizer(
        std::make_shared<UITapGestureRecognizer>(this, &MobileNumberView::prefixViewTapped));
    prefixView_->setInset(UIEdgeInsets{0, rawValue(ZConstants::Padding::k16), 0, 0});
}

void MobileNumberView::setTextFieldDelegate(const std::shared_ptr<UITextFieldDelegate>& delegate) {
    textField_->textField()->setDelegate(delegate);
}

std::optional<std::string> MobileNumberView::textFieldText() const {
    return textField_->textField()->text();
}

void MobileNumberView::setSelectView(bool selected) {
    selectView_ = selected;
    updateBorder();
}

// Only the inner field is switched off; the box keeps its tap recognizer, and prefixViewTapped
// drops the taps while the flag is false.
void MobileNumberView::setIsEnabled(bool enabled) {
    isEnabled_ = enabled;
    textField_->textField()->setEnabled(enabled);
}

void MobileNumberView::updateBorder() {
    if (selectView_) {
        addBorder(*prefixView_, rawValue(ZConstants::StrokeWidth::two), ZSeparatorColor::accent());
    } else {
        // Set again on deselection, so that the wider accent border does not stay behind.
        addBorder(*prefixView_, 1, std::nullopt);
    }
}

void MobileNumberView::prefixViewTapped() {
    if (!isEnabled_) {
        return;
    }
    // The delegate may be gone by the time of a tap, which then does nothing; the locked pointer
    // keeps it alive during the call.
    if (const auto listener = delegate()) {
        listener->mobileNumberView(*this);
    }
}

void MobileNumberView::setErrorText(std::optional<std::string> text) {
    textField_->setErrorText(std::move(text));
}

void MobileNumberView::setMobilePlaceHolder(const std::optional<std::string>& text) {
    textField_->setPlaceholder(text.value_or(""));
}

// A missing text is set as an empty string, so nullopt clears the number.
void MobileNumberView::setText(const std::optional<std::string>& text) {
    textField_->setText(text.value_or(""));
}

void MobileNumberView::setMobilePrefix(const std::optional<std::string>& text,
                                       const std::optional<std::string>& imageUrl, bool showArrow) {
    prefixView_->set(text, imageUrl, showArrow);
}

void MobileNumberView::becomeMobileFirstResponder() {
    textField_->textField()->becomeFirstResponder();
}

void MobileNumberView::resignMobileFirstResponder() {
    textField_->textField()->resignFirstResponder();
}

void MobileNumberView::setTextColor(const UIColor& color) {
    textField_->textField()->setTextColor(color);
    prefixView_->setTextColor(color);
}

}  // namespace vyn
