/*
 * Lays out an address snippet with an action button after it and connects the button's tap to a
 * delegate. Both views are built once in the constructor, and config then refills them for each
 * new record. The address type is stored at construction and handed back on a tap, whatever record
 * is on show.
 */
#include "Home/Setting/View/SettingAddressView.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Buttons/ZGhostButton.hpp"
#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/CustomView/ZSnippetView/ZSnippetView.hpp"

namespace vyn {

SettingAddressView::SettingAddressView(std::shared_ptr<VynCoreZAddressType> addressType)
    : addressType_(std::move(addressType)) {
    setupView();
}

void SettingAddressView::setupView() {
    // The button is constrained against the snippet, so the snippet has to exist first.
    createSnippetView();
    createActionButton();
}

void SettingAddressView::createSnippetView() {
    snippetView_ =
        std::make_shared<ZSnippetView>(ZSnippetViewType::large, ZFontType::overline, ZFontType::caption);
    snippetView_->setFeedbackType(ZFeedbackType::subviewAlpha);
    addSubview(snippetView_);
    setTopConstraint(*snippetView_, *this, ZConstants::Padding::k12);
    setLeadingConstraint(*snippetView_, *this, ZConstants::Padding::k16);
    setBottomConstraint(*snippetView_, *this, ZConstants::Padding::k12);
}

void SettingAddressView::createActionButton() {
    actionButton_ = std::make_shared<ZGhostButton>(ZFontType::button2);
    actionButton_->addTarget(this, &SettingAddressView::buttonTapped, UIControl::Event::touchUpInside);
    addSubview(actionButton_);
    // This gap is a minimum, since the snippet has no trailing constraint: a short address leaves
    // free room before the button.
    setAfterViewGreaterThanEqualToConstraint(*actionButton_, *snippetView_,
                                             rawValue(ZConstants::Padding::k12));
    setTrailingConstraint(*actionButton_, *this, ZConstants::Padding::k16);
    setCenterYConstraint(*actionButton_, *snippetView_);
}

void SettingAddressView::config(const SettingAddressSelectorType& type) {
    snippetView_->configLabels(ZFontType::overline, ZFontType::caption, ZLabelColor::secondary(),
                               ZLabelColor::primary());
    showHideActionButton(type.object);
    config(type.object);
}

// The button is not hidden here. With an absent or empty title only its leading gap changes, from
// 12 points to 0, while config sets the title itself.
void SettingAddressView::showHideActionButton(const SettingAddressSelectorData& data) {
    const bool hasAction = data.actionText && !data.actionText->empty();
    updateLeadingConstraint(*actionButton_,
                            rawValue(hasAction ? ZConstants::Padding::k12 : ZConstants::Padding::k0));
}

void SettingAddressView::config(const SettingAddressSelectorData& object) {
    snippetView_->config("", object.header, object.subHeader);
    snippetView_->setIcon(object.icon);
    actionButton_->setText(object.actionText);
}

void SettingAddressView::buttonTapped() {
    // The delegate is held weakly. The local strong reference keeps it alive through the call, and
    // a tap after it has gone does nothing.
    if (const auto owner = delegate()) {
        owner->carAddressSelectionTVC(*this, addressType_);
    }
}

}  // namespace vyn
