/*
 * Builds a selectable row and keeps its stored selection and its button in step. Both title and
 * selection updates end in setSelected, which records the state first and then has the button
 * follow it.
 */
#include "UIKit/CustomView/RadioView/ZRadioView.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Buttons/ButtonExtensions.hpp"

namespace vyn {

ZRadioView::ZRadioView(ZRadioButtonType type, ZFontType fontType) : ZUIView(CGRect::zero()) {
    setup(type, fontType);
}

void ZRadioView::setTitle(const std::string& title, bool isSelected) {
    // A row made from a frame alone has no label; the call then ends here and leaves the stored
    // selection as it was.
    if (textLabel_ == nullptr) {
        return;
    }
    textLabel_->setText(title);
    setSelected(isSelected, false);
}

void ZRadioView::setSelected(bool isSelected, bool with) {
    this->isSelected = isSelected;
    if (radioButton_ == nullptr) {
        return;
    }
    // The block holds the row weakly, so a pending transition does not keep it alive. It reads the
    // selection when it runs, so the latest value wins. The row must be owned by a shared_ptr, or
    // the lock fails and the button stays unchanged.
    std::weak_ptr<NSObject> weakSelf = weak_from_this();
    vyn::setSelected(*radioButton_, with, [weakSelf] {
        if (auto self = std::static_pointer_cast<ZRadioView>(weakSelf.lock())) {
            self->radioButton_->setSelected(self->isSelected);
        }
    });
}

void ZRadioView::setup(ZRadioButtonType type, ZFontType fontType) {
    using Padding = ZConstants::Padding;
    setFeedbackType(ZFeedbackType::subviewAlpha);
    radioButton_ = std::make_shared<ZRadioButton>(type);
    addSubview(radioButton_);
    setLeadingConstraint(*radioButton_, *this, Padding::k16);
    setTopConstraint(*radioButton_, *this, Padding::k12);

    textLabel_ = std::make_shared<ZLabel>(fontType);
    textLabel_->setNumberOfLines();
    addSubview(textLabel_);
    setAfterView(*textLabel_, *radioButton_, Padding::k8);
    setCenterYConstraint(*textLabel_, *radioButton_);
    setBottomConstraint(*textLabel_, *this, Padding::k8);
    setTrailingConstraint(*textLabel_, *this, Padding::k16);
}

}  // namespace vyn
