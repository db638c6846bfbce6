/*
 * Stacks two labels in a chain of constraints from the top edge through header and sub-header to
 * the bottom edge, which lets the texts set the view's height. config then fills both from a view
 * model and can be called again with another one.
 */
#include "UIKit/CarBookingStatusHeaderView.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"

namespace vyn {

CarBookingStatusHeaderView::CarBookingStatusHeaderView(ZConstants::Padding sidePadding)
    : ZUIView(CGRect::zero()) {
    setupView(sidePadding);
}

void CarBookingStatusHeaderView::config(const CarBookingStatusHeaderViewSetter& viewModel) {
    headerLabel_->setText(viewModel.headerText());
    subHeaderLabel_->setText(viewModel.subHeaderText());
    headerLabel_->setTextColor(viewModel.headerLabelColor());
    subHeaderLabel_->setTextColor(viewModel.subHeaderLabelColor());
    setBackgroundColor(viewModel.headerBackgroundColor());
    // Comes after the plain text and its colour, which would otherwise be applied over it; when
    // absent, the plain sub-header set above stays.
    if (auto attributed = viewModel.subHeaderAttributedText()) {
        subHeaderLabel_->setAttributedText(std::move(attributed));
    }
}

void CarBookingStatusHeaderView::setupView(ZConstants::Padding sidePadding) {
    // The header goes first because the sub-header is constrained to it.
    createHeaderLabel(sidePadding);
    createSubHeaderLabel();
}

void CarBookingStatusHeaderView::createHeaderLabel(ZConstants::Padding sidePadding) {
    headerLabel_ = std::make_shared<ZLabel>(ZFontType::subHead);
    addSubview(headerLabel_);
    setTopConstraint(*headerLabel_, *this, ZConstants::navBarHeight + topSafeArea());
    setSameLeadingTrailingConstraints(*headerLabel_, *this, sidePadding);
}

void CarBookingStatusHeaderView::createSubHeaderLabel() {
    subHeaderLabel_ = std::make_shared<ZLabel>(ZFontType::caption);
    subHeaderLabel_->setNumberOfLines();
    addSubview(subHeaderLabel_);
    // An offset of 0 from the header carries its side padding over.
    setSameLeadingTrailingConstraints(*subHeaderLabel_, *headerLabel_, 0);
    setBelowView(*subHeaderLabel_, *headerLabel_, ZConstants::Padding::k8);
    setBottomConstraint(*subHeaderLabel_, *this, ZConstants::Padding::k16);
}

}  // namespace vyn
