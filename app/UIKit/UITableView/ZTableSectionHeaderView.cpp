/*
 * Builds a section heading as a card inside the view, with the title, and for one style a
 * subtitle, inside the card. The style is read only during construction and is not stored, so it
 * cannot change later. The vertical constraints run unbroken from the view's top through the
 * labels to its bottom, which lets the text decide the height.
 */
#include "UIKit/UITableView/ZTableSectionHeaderView.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/Helper/ViewDecoration.hpp"

namespace vyn {

namespace {

using Padding = ZConstants::Padding;
using Style = ZTableSectionHeaderStyle;

}  // namespace

ZTableSectionHeaderView::ZTableSectionHeaderView(ZTableSectionHeaderStyle style) : ZUIView(CGRect::zero()) {
    setViews(style);
}

void ZTableSectionHeaderView::setTitle(const std::string& title) {
    titleLabel_->setText(title);
}

void ZTableSectionHeaderView::setSubTitle(const std::string& subTitle) {
    // The label exists only when the style created it.
    if (subTitleLabel_ != nullptr) {
        subTitleLabel_->setText(subTitle);
    }
}

void ZTableSectionHeaderView::setNumberOfLines(int lines) {
    titleLabel_->setNumberOfLines(lines);
}

void ZTableSectionHeaderView::setViews(ZTableSectionHeaderStyle style) {
    // The order matters: both labels are added to the card, and the subtitle is pinned below the
    // title.
    createBackgroundView(style);
    createTitleLabel(style);
    createSubtitleLabel(style);
    setBackgroundColor(ZBackgroundColor::white());
}

void ZTableSectionHeaderView::createBackgroundView(ZTableSectionHeaderStyle style) {
    backgroundView_ = std::make_shared<ZUIView>();
    addSubview(backgroundView_);
    addCornerRadiusCornerRadius(*backgroundView_, 4);
    setSameLeadingTrailingConstraints(*backgroundView_, *this, Padding::k16);
    // The small style keeps its margin below the card, the other two above it. A 24-point title
    // makes a small header 4 + 24 + 4 + 8 = 40 points high; a 28-point title makes a large one 32
    // + 28 = 60.
    if (style == Style::small) {
        backgroundView_->setBackgroundColor(ZBackgroundColor::primary());
        setTopConstraint(*backgroundView_, *this, 0);
        setBottomConstraint(*backgroundView_, *this, Padding::k8);
    } else {
        backgroundView_->setBackgroundColor(ZBackgroundColor::white());
        setTopConstraint(*backgroundView_, *this, Padding::k32);
        setBottomConstraint(*backgroundView_, *this, 0);
    }
}

void ZTableSectionHeaderView::createTitleLabel(ZTableSectionHeaderStyle style) {
    titleLabel_ = std::make_shared<ZLabel>(ZFontType::title1);
    backgroundView_->addSubview(titleLabel_);
    auto& card = *backgroundView_;
    switch (style) {
        case Style::large:
            titleLabel_->config(ZFontType::title1, ZLabelColor::primary());
            setConstraintEqualTo(*titleLabel_, card, 0);
            break;
        case Style::small:
            titleLabel_->config(ZFontType::title2, ZLabelColor::primary());
            setSameLeadingTrailingConstraints(*titleLabel_, card, Padding::k8);
            setTopConstraint(*titleLabel_, card, Padding::k4);
            setBottomConstraint(*titleLabel_, card, Padding::k4);
            break;
        case Style::largeWithSubtitle:
            titleLabel_->config(ZFontType::title1, ZLabelColor::primary());
            // No bottom constraint here: the subtitle is pinned below the title and closes the
            // chain to the card's bottom. With a 28-point title and a 16-point subtitle the header
            // is 32 + 28 + 2 + 16 = 78 points high.
            setTopConstraint(*titleLabel_, card, 0);
            setSameLeadingTrailingConstraints(*titleLabel_, card, 0);
            break;
    }
}

void ZTableSectionHeaderView::createSubtitleLabel(ZTableSectionHeaderStyle style) {
    if (style != Style::largeWithSubtitle) {
        return;
    }
    subTitleLabel_ = std::make_shared<ZLabel>(ZFontType::caption, ZLabelColor::secondary());
    backgroundView_->addSubview(subTitleLabel_);
    setSameConstraintViewBelowView(*subTitleLabel_, *titleLabel_, Padding::k2);
    setBottomConstraint(*subTitleLabel_, *backgroundView_, 0);
    subTitleLabel_->setNumberOfLines();
}

}  // namespace vyn
