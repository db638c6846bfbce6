/*
 * Assembles the card from top to bottom and reports taps on it. The constructor creates and
 * constrains the subviews, then styles the card and attaches the tap recogniser; config fills in
 * the two texts afterwards. The action row gets its icon and text at construction and is not
 * touched by config. A tap runs from the recogniser through handleTap to the delegate, if one is
 * still alive.
 */
#include "UIKit/CustomView/ZActionCardView/ZActionCardView.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/CustomView/ZIconTextLabelView/ZIconTextLabelView.hpp"
#include "UIKit/Helper/ViewDecoration.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/Separator/ZSeparator.hpp"
#include "uikit/UITapGestureRecognizer.hpp"

namespace vyn {

ZActionCardView::ZActionCardView(ZIcon actionIcon, const std::string& actionText, ZFontType titleFont,
                                 ZFontType subTitleFont, const UIColor& borderColor,
                                 ZConstants::CornerRadius cornerRadius)
    : ZUIView(CGRect::zero()) {
    setupView(titleFont, subTitleFont, actionIcon, actionText, borderColor);
    addCornerRadius(*this, rawValue(cornerRadius));
    // The outline takes the same colour as the separator, so the two lines match.
    addBorder(*this, 1, borderColor);
    addGestureRecognizer(std::make_shared<UITapGestureRecognizer>(this, &ZActionCardView::handleTap));
    setBackgroundColor(ZBackgroundColor::white());
}

// Each step constrains its view to the one created before it, so the calls cannot be reordered.
void ZActionCardView::setupView(ZFontType titleFont, ZFontType subTitleFont, ZIcon actionIcon,
                                const std::string& actionText, const UIColor& borderColor) {
    createTitleLabel(titleFont);
    createSubtitleLabel(subTitleFont);
    createSeparator(borderColor);
    createIconTextLabelVIew(actionIcon, actionText);
}

void ZActionCardView::createTitleLabel(ZFontType titleFont) {
    titleLabel_ = std::make_shared<ZLabel>(titleFont);
    addSubview(titleLabel_);
    setTopConstraint(*titleLabel_, *this, ZConstants::Padding::k16);
    setSameLeadingTrailingConstraints(*titleLabel_, *this, ZConstants::Padding::k16);
}

void ZActionCardView::createSubtitleLabel(ZFontType subTitleFont) {
    subtitleLabel_ = std::make_shared<ZLabel>(subTitleFont, ZLabelColor::inactive(), ZAlignment::natural);
    subtitleLabel_->setNumberOfLines();
    addSubview(subtitleLabel_);
    setSameConstraintViewBelowView(*subtitleLabel_, *titleLabel_, ZConstants::Padding::k8);
}

void ZActionCardView::createSeparator(const UIColor& color) {
    separator_ = std::make_shared<ZSeparator>(ZSeparatorType::horizontal);
    separator_->setSeparatorColor(color);
    addSubview(separator_);
    // Only a minimum gap is set here because the separator is fixed from the bottom. When the card
    // is taller than its content needs, the spare height opens between subtitle and separator, and
    // the action row stays at the bottom.
    setBelowViewGreaterThanEqualToConstraint(*separator_, *subtitleLabel_, ZConstants::Padding::k16);
    setBottomConstraint(*separator_, *this, ZConstants::Padding::k48);
    setSameLeadingTrailingConstraints(*separator_, *this, 0);
}

void ZActionCardView::createIconTextLabelVIew(ZIcon icon, const std::string& text) {
    iconTextLabelView_ =
        std::make_shared<ZIconTextLabelView>(ZIconTextLabelViewType::horizontal, ZFontType::button2);
    iconTextLabelView_->setData(icon, text);
    addSubview(iconTextLabelView_);
    setBelowView(*iconTextLabelView_, *separator_, ZConstants::Padding::k16);
    setSameLeadingTrailingConstraints(*iconTextLabelView_, *this, ZConstants::Padding::k16);
    // With the separator 48 above the bottom and gaps of 16 on both sides, the row is left 48 - 16
    // - 16 = 16 points high. Changing one of these paddings changes that height.
    setBottomConstraint(*iconTextLabelView_, *this, ZConstants::Padding::k16);
}

void ZActionCardView::config(const std::string& title, const std::string& subtitle) {
    titleLabel_->setText(title);
    subtitleLabel_->setText(subtitle);
}

void ZActionCardView::handleTap() {
    // Locking keeps the delegate alive for the length of the call; if it is gone or was never set,
    // the tap does nothing.
    if (const auto listener = delegate_.lock()) {
        listener->zActionCardView(*this, true);
    }
}

}  // namespace vyn
