/*
 * Lays out a card image, a name and a glyph in a chain from the leading edge, each placed after
 * the one before, so they are created in that order. Construction builds the views and constraints
 * once; config then fills them and can be called again for another payment method.
 */
#include "UIKit/CustomView/ZPaymentView/ZPaymentView.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZIconColor.hpp"
#include "UIKit/ImageView/ZImageView.hpp"
#include "UIKit/Labels/ZIconLabel.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/UIViews/UIViewAnimations.hpp"

namespace vyn {

namespace {

constexpr CGFloat CardImageWidth = 32;
constexpr CGFloat CardImageHeight = 20;
constexpr CGFloat iconSize = 18;

}  // namespace

ZPaymentView::ZPaymentView(const CGRect& frame) : ZUIView(frame) {
    setup();
}

void ZPaymentView::setup() {
    createImageView();
    createNameLabel();
    createIconLabel();
}

void ZPaymentView::createImageView() {
    imageView_ = std::make_shared<ZImageView>();
    addSubview(imageView_);
    setLeadingConstraint(*imageView_, *this, 0);
    setTopConstraint(*imageView_, *this, 0);
    setWidthConstraint(*imageView_, CardImageWidth);
    // Fixed width and height keep the card's frame the same whatever image config sets.
    setHeightConstraint(*imageView_, CardImageHeight);
}

void ZPaymentView::createNameLabel() {
    nameLabel_ = std::make_shared<ZLabel>(ZFontType::body2);
    addSubview(nameLabel_);
    setAfterView(*nameLabel_, *imageView_, ZConstants::Padding::k8);
    setTopConstraint(*nameLabel_, *this, 0);
    // Pinned at both top and bottom, the name ties the row's height to its own; the image is
    // pinned at the top alone.
    setBottomConstraint(*nameLabel_, *this, 0);
}

void ZPaymentView::createIconLabel() {
    iconLabel_ = std::make_shared<ZIconLabel>();
    addSubview(iconLabel_);
    setAfterView(*iconLabel_, *nameLabel_, 0);
    setCenterYConstraint(*iconLabel_, *nameLabel_);
}

void ZPaymentView::config(std::shared_ptr<UIImage> image, const std::string& name, ZIcon icon) {
    imageView_->setImage(std::move(image));
    nameLabel_->setText(name);
    iconLabel_->setIconText(icon, iconSize);
    iconLabel_->setIconColor(ZIconColor::secondary());
    // Hidden again on each call, so a glyph shown in between does not survive a new config.
    zHide(*iconLabel_);
}

}  // namespace vyn
