/*
 * Pins one label inside the view by four paddings and, if asked, slides a gradient layer beneath
 * it. Auto Layout sizes the view from the label, while the layer, which has no constraints, is
 * resized by hand in layoutSubviews.
 */
#include "UIKit/CustomView/ZLabelView/ZLabelView.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZGradient.hpp"
#include "UIKit/Labels/ZLabel.hpp"

namespace vyn {

ZLabelView::ZLabelView(ZFontType fontType, bool gradient, ZPadding padding) : ZUIView(CGRect::zero()) {
    setupView(fontType, gradient, padding);
}

void ZLabelView::setupView(ZFontType fontType, bool gradient, ZPadding padding) {
    if (gradient) {
        createBackgroundGradient();
    }
    createLabel(fontType, padding);
}

void ZLabelView::createBackgroundGradient() {
    backgroundGradientLayer_ = ZGradient::getGradientLayer(ZGradientType::grey);
    // The view starts at zero size, so this frame is only a start; layoutSubviews supplies the
    // real one.
    backgroundGradientLayer_->setFrame(bounds());
    backgroundGradientLayer_->setCornerRadius(rawValue(ZConstants::CornerRadius::four));
    backgroundGradientLayer_->setMasksToBounds(true);
    // Index 0 puts the gradient behind the label's layer.
    layer()->insertSublayer(backgroundGradientLayer_, 0);
}

void ZLabelView::createLabel(ZFontType fontType, ZPadding padding) {
    textLabel_ = std::make_shared<ZLabel>(fontType, ZLabelColor::primary(), ZAlignment::natural);
    addSubview(textLabel_);
    setLeadingConstraint(*textLabel_, *this, padding.left);
    setTrailingConstraint(*textLabel_, *this, padding.right);
    setTopConstraint(*textLabel_, *this, padding.top);
    setBottomConstraint(*textLabel_, *this, padding.bottom);
}

void ZLabelView::config(const std::optional<std::string>& title, const UIColor& color, int numberOfLines) {
    textLabel_->setText(title);
    // Leaving out the colour resets it to the primary one.
    textLabel_->setTextColor(color);
    textLabel_->setNumberOfLines(numberOfLines);
}

void ZLabelView::update(ZPadding padding) {
    // Changes the constraints made in createLabel instead of adding new ones, which would conflict
    // with them.
    updateLeadingConstraint(*textLabel_, padding.left);
    updateTrailingConstraint(*textLabel_, padding.right);
    updateTopConstraint(*textLabel_, padding.top);
    updateBottomConstraint(*textLabel_, padding.bottom);
}

void ZLabelView::update(ZFontType font) {
    textLabel_->config(font);
}

void ZLabelView::setAlignment(ZAlignment alignment) {
    textLabel_->setAlignment(alignment);
}

void ZLabelView::layoutSubviews() {
    ZUIView::layoutSubviews();
    // Runs without a gradient too: the member starts out holding a plain layer, so the pointer is
    // set, and that layer is never added to the view and stays unseen.
    backgroundGradientLayer_->setFrame(bounds());
}

}  // namespace vyn
