/*
 * Builds a row of flag, prefix and arrow once and afterwards only changes its contents. The stack
 * view has to exist before the three parts, since each is added to it as it is made, and the order
 * of creation is the order from the leading edge. The arrow stays owned by its member while it is
 * out of the row, so the same label can be put back later.
 */
#include "LoginAndSignup/Mobile/View/MobilePrefixView.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZIconColor.hpp"
#include "UIKit/Helper/StackViewExtensions.hpp"
#include "UIKit/Helper/UIImageExtensions.hpp"
#include "UIKit/ImageView/ZImageView.hpp"
#include "UIKit/Labels/ZIconLabel.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "uikit/UIStackView.hpp"

namespace vyn {

MobilePrefixView::MobilePrefixView() {
    createStackView();
    createImageView();
    createPrefixLabel();
    createArrowIconLabel();
}

void MobilePrefixView::createStackView() {
    horizontalStackView_ = std::make_shared<UIStackView>();
    horizontalStackView_->setAxis(UIStackView::Axis::horizontal);
    horizontalStackView_->setAlignment(UIStackView::Alignment::center);
    addSubview(horizontalStackView_);
    setConstraintEqualTo(*horizontalStackView_, *this, 0);
}

void MobilePrefixView::createImageView() {
    imageView_ = std::make_shared<ZImageView>();
    horizontalStackView_->addArrangedSubview(imageView_);
    setSameWidthAndHeightConstraint(*imageView_, 32);
}

void MobilePrefixView::createPrefixLabel() {
    prefixLabel_ = std::make_shared<ZLabel>(ZFontType::body1);
    horizontalStackView_->addArrangedSubview(prefixLabel_);
}

void MobilePrefixView::createArrowIconLabel() {
    arrowIconLabel_ = std::make_shared<ZIconLabel>();
    arrowIconLabel_->setIconText(ZIcon::chevronDown, iconSize);
    arrowIconLabel_->setIconColor(ZIconColor::primary());
    horizontalStackView_->addArrangedSubview(arrowIconLabel_);
}

void MobilePrefixView::set(const std::optional<std::string>& text, const std::optional<std::string>& imageUrl,
                           bool showArrow) {
    // Taken out on every call, even if it is to be shown again: calls with true, false and true
    // give a row of three, two and again three parts.
    removeFromStack(*arrowIconLabel_);
    prefixLabel_->setText(text.value_or(""));
    setImageWith(*imageView_, imageUrl, nullptr);
    if (showArrow) {
        horizontalStackView_->addArrangedSubview(arrowIconLabel_);
        // A stack view gives no space to a hidden arranged view, so adding the arrow alone would
        // not be enough to show it.
        arrowIconLabel_->setHidden(false);
    }
}

void MobilePrefixView::setInset(const UIEdgeInsets& inset) {
    horizontalStackView_->setLayoutMargins(inset);
    // The margins count only with this flag on; without it the row would ignore the inset.
    horizontalStackView_->setLayoutMarginsRelativeArrangement(true);
}

// Only the prefix text takes the colour; the arrow keeps the one it got at creation.
void MobilePrefixView::setTextColor(const UIColor& color) {
    prefixLabel_->setTextColor(color);
}

}  // namespace vyn
