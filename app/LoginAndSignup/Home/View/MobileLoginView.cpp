/*
 * Builds the chooser's mobile row from a prefix box, a vertical line and a prompt, set one after
 * the other from the leading edge. A tap on the box is passed to the delegate as a wish to change
 * the country, while taps on the rest of the row are left to the recogniser its owner attaches.
 * The row stores no country, so config() has to be called again after each change of selection.
 */
#include "LoginAndSignup/Home/View/MobileLoginView.hpp"

#include "LoginAndSignup/Home/HomeLoginVM.hpp"
#include "LoginAndSignup/Mobile/View/MobilePrefixView.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/CustomView/ZLabelView/ZLabelView.hpp"
#include "UIKit/Separator/ZSeparator.hpp"
#include "uikit/UITapGestureRecognizer.hpp"

namespace vyn {

MobileLoginView::MobileLoginView() {
    setupViews();
}

void MobileLoginView::setupViews() {
    // Each part is placed after the one before it, so the box must exist before the line and the
    // line before the label.
    createPrefixView();
    createSeparator();
    createTextLabel();
}

void MobileLoginView::createPrefixView() {
    mobilePrefixView_ = std::make_shared<MobilePrefixView>();
    addSubview(mobilePrefixView_);
    // The prefix box sets the row's height.
    setLeadingConstraint(*mobilePrefixView_, *this);
    setTopConstraint(*mobilePrefixView_, *this);
    setBottomConstraint(*mobilePrefixView_, *this);
    mobilePrefixView_->setFeedbackType(ZFeedbackType::subviewAlpha);
    // The box has its own recogniser inside a row that also has one. UIKit prefers the recogniser
    // of the deeper view, so a tap here asks for the country list and does not open the mobile
    // screen.
    mobilePrefixView_->addGestureRecognizer(
        std::make_shared<UITapGestureRecognizer>(this, &MobileLoginView::prefixViewTapped));
}

void MobileLoginView::createSeparator() {
    verticalSeparator_ = std::make_shared<ZSeparator>(ZSeparatorType::vertical);
    addSubview(verticalSeparator_);
    setAfterView(*verticalSeparator_, *mobilePrefixView_, ZConstants::Padding::k8);
    setHeightConstraint(*verticalSeparator_, ZConstants::Padding::k24);
    // The box fills the row from top to bottom, so centring on it also centres the line in the
    // row, and the label in turn centres on the line.
    setCenterYConstraint(*verticalSeparator_, *mobilePrefixView_);
}

void MobileLoginView::createTextLabel() {
    textLabelView_ = std::make_shared<ZLabelView>(ZFontType::body1, false,
                                                  ZPadding{ZConstants::Padding::k0, ZConstants::Padding::k0,
                                                           ZConstants::Padding::k0, ZConstants::Padding::k0});
    addSubview(textLabelView_);
    // No trailing edge: the prompt keeps its natural width.
    setAfterView(*textLabelView_, *verticalSeparator_, ZConstants::Padding::k8);
    setCenterYConstraint(*textLabelView_, *verticalSeparator_);
    textLabelView_->setFeedbackType(ZFeedbackType::subviewAlpha);
}

void MobileLoginView::prefixViewTapped() {
    // Without a delegate the tap has no effect.
    if (const auto listener = delegate()) {
        listener->mobileLoginViewDidTapCountryCode(*this);
    }
}

void MobileLoginView::config(const HomeLoginVM& vm) {
    // With no country selected the prefix is empty, while the prompt below is set all the same.
    mobilePrefixView_->set(vm.mobilePrefix(), vm.mobileImage(), true);
    textLabelView_->config(vm.mobileText(), ZLabelColor::secondary(), 0);
}

}  // namespace vyn
