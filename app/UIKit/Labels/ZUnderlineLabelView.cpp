/*
 * Stacks a centred label over a thin line view and derives the colour of both, and the dash
 * pattern, from one style value. Construction creates the label first, since the line view is
 * constrained to it. configUnderlineView then restyles both and draws the line from the line
 * view's current bounds, on each layout pass and on each style change.
 */
#include "UIKit/Labels/ZUnderlineLabelView.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Helper/ViewDecoration.hpp"

namespace vyn {

namespace {

using Padding = ZConstants::Padding;

}  // namespace

ZUnderlineLabelView::ZUnderlineLabelView(ZUnderlineLabelType type) : ZUIView(CGRect::zero()) {
    // Set before setupView, because createLabel asks fontColor, which reads it. Virtual calls made
    // from this constructor run this class's versions, not a subclass's overrides.
    labelType_ = type;
    setupView();
}

void ZUnderlineLabelView::setText(const std::string& text) {
    // The line is not redrawn here; it follows when configUnderlineView next runs.
    textLabel_->setText(text);
}

void ZUnderlineLabelView::setStyle(ZUnderlineLabelType style) {
    labelType_ = style;
    configUnderlineView();
}

void ZUnderlineLabelView::layoutSubviews() {
    ZUIView::layoutSubviews();
    // Runs after the base pass because it measures the line view's bounds.
    configUnderlineView();
}

ZFontType ZUnderlineLabelView::fontStyle() const {
    return ZFontType::overline;
}

UIColor ZUnderlineLabelView::fontColor() const {
    return labelType_ == ZUnderlineLabelType::dotted ? ZLabelColor::secondary() : ZLabelColor::accent();
}

std::vector<CGFloat> ZUnderlineLabelView::linePattern() const {
    // The numbers alternate between drawn and skipped lengths: 1 on and 2 off gives dots, 1 on and
    // 0 off leaves no gap.
    return labelType_ == ZUnderlineLabelType::dotted ? std::vector<CGFloat>{1, 2}
                                                     : std::vector<CGFloat>{1, 0};
}

void ZUnderlineLabelView::setupView() {
    createLabel();
    createUnderlineView();
}

void ZUnderlineLabelView::createLabel() {
    textLabel_ = std::make_shared<ZLabel>(fontStyle(), fontColor(), ZAlignment::center);
    // Added before it is constrained, since a constraint between two views needs them in one
    // hierarchy when it is activated.
    addSubview(textLabel_);
    setTopConstraint(*textLabel_, *this, Padding::k16);
    setSameLeadingTrailingConstraints(*textLabel_, *this, 0);
}

void ZUnderlineLabelView::createUnderlineView() {
    underlineView_ = std::make_shared<ZUIView>();
    addSubview(underlineView_);
    setSameConstraintViewBelowView(*underlineView_, *textLabel_, underlineViewSpacing_);
    setHeightConstraint(*underlineView_, rawValue(ZConstants::Separator::one));
    // Closes the vertical chain that gives this view its height: 16 above the label, 1 between, 1
    // for the line and 16 below, so the label's height plus 34 points.
    setBottomConstraint(*underlineView_, *this, Padding::k16);
}

// The end point lies on the line view's top edge: a line of this view is therefore never equal to the one
// drawn before (whose start lies half its height lower) and is always replaced, except at zero height.
void ZUnderlineLabelView::configUnderlineView() {
    textLabel_->setTextColor(fontColor());
    const CGSize size = underlineView_->bounds().size;
    addDottedLine(*underlineView_, CGPoint{0, size.height / 2}, CGPoint{size.width, 0}, fontColor(),
                  rawValue(ZConstants::Separator::one), linePattern(), CGLineCap::round);
}

}  // namespace vyn
