/*
 * Draws a coloured panel over the full view and puts a title and a text inside it. The panel is
 * the parent of both labels, and a constraint chain from its top through title and text to its
 * bottom sets the height. setText adjusts one link of that chain, depending on whether a title is
 * given.
 */
#include "UIKit/CustomView/ZInfoView/ZInfoView.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/Helper/ViewDecoration.hpp"
#include "UIKit/Labels/ZLabel.hpp"

namespace vyn {

ZInfoView::ZInfoView(ZFontType titleLabelType, ZFontType labelType, ZPadding padding)
    : ZUIView(CGRect::zero()) {
    setupView(titleLabelType, labelType, padding);
}

void ZInfoView::setupView(ZFontType titleLabelType, ZFontType labelType, ZPadding padding) {
    // The panel must exist before the labels are added to it, and the title before the text that
    // is aligned to it.
    createBackgroundView();
    createTitleLabel(titleLabelType, padding);
    createLabel(labelType, padding);
}

void ZInfoView::createBackgroundView() {
    backgroundView_ = std::make_shared<ZUIView>();
    backgroundView_->setBackgroundColor(ZBackgroundColor::info());
    addSubview(backgroundView_);
    setConstraintEqualTo(*backgroundView_, *this, 0);
    // The rounding is on the panel, so colour changes must go to the panel too, as config does.
    addCornerRadiusCornerRadius(*backgroundView_);
}

void ZInfoView::createTitleLabel(ZFontType labelType, ZPadding padding) {
    titleLabel_ = std::make_shared<ZLabel>(labelType, ZLabelColor::secondary(), ZAlignment::natural);
    backgroundView_->addSubview(titleLabel_);
    setTopConstraint(*titleLabel_, *backgroundView_, padding.top);
    setTrailingConstraint(*titleLabel_, *backgroundView_, padding.right);
    setLeadingConstraint(*titleLabel_, *backgroundView_, padding.left);
}

void ZInfoView::createLabel(ZFontType labelType, ZPadding padding) {
    textLabel_ = std::make_shared<ZLabel>(labelType, ZLabelColor::info(), ZAlignment::natural);
    textLabel_->setNumberOfLines();
    backgroundView_->addSubview(textLabel_);
    // The text takes its sides from the title, so the left and right padding is applied just once,
    // on the title.
    setLeadingConstraint(*textLabel_, *titleLabel_, 0);
    setTrailingConstraint(*textLabel_, *titleLabel_, 0);
    setBelowView(*textLabel_, *titleLabel_, ZConstants::Padding::k2);
    // With the default padding the panel ends 12 points below the text, and it grows as the text
    // wraps.
    setBottomConstraint(*textLabel_, *backgroundView_, padding.bottom);
}

void ZInfoView::setText(const std::string& text, const std::optional<std::string>& titleText) {
    textLabel_->setText(text);
    titleLabel_->setText(titleText);
    // The text's top constraint is the one tied to the title, so this changes the gap between them
    // and not the panel's top inset. The test is on presence: "" gives 2 points, std::nullopt
    // gives 0.
    updateTopConstraint(*textLabel_, titleText ? ZConstants::Padding::k2 : ZConstants::Padding::k0);
}

void ZInfoView::config(const UIColor& textColor, const UIColor& backgroundColor, const UIColor& titleColor) {
    textLabel_->setTextColor(textColor);
    // Leaving out the title colour sets it back to the secondary one, not to whatever it was
    // before.
    titleLabel_->setTextColor(titleColor);
    backgroundView_->setBackgroundColor(backgroundColor);
}

void ZInfoView::setNumberOfLines(int lines) {
    // Applies to the text alone; the title keeps its own line setting.
    textLabel_->setNumberOfLines(lines);
}

void ZInfoView::setTextAlignment(ZAlignment alignment) {
    textLabel_->setAlignment(alignment);
}

}  // namespace vyn
