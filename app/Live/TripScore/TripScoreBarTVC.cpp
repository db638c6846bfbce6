/*
 * Builds a table cell that shows a trip's score as digits, a status chip and a banded scale, and
 * fills it from a view model. The constructor creates the views and their constraints once, and
 * config only swaps their content, so a reused cell keeps its layout.
 */
#include "Live/TripScore/TripScoreBarTVC.hpp"

#include "Live/TripScore/SubDivisionScaleView.hpp"
#include "Live/TripScore/VYNTripScoreVM.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/CustomView/ZLabelView/ZLabelView.hpp"
#include "UIKit/Labels/ZLabel.hpp"

namespace vyn {

using Padding = ZConstants::Padding;

TripScoreBarTVC::TripScoreBarTVC(CellStyle style, std::optional<std::string> reuseIdentifier)
    : ZTableViewCell(style, std::move(reuseIdentifier)) {
    setShowBottomSeparator(false);
    scoreLabel_ = std::make_shared<ZLabel>(ZFontType::h2, ZLabelColor::accent());
    tripStatusLabel_ = std::make_shared<ZLabelView>(
        ZFontType::caption, false, ZPadding{Padding::k8, Padding::k8, Padding::k4, Padding::k4});
    percentileView_ = std::make_shared<SubDivisionScaleView>();
    auto& content = contentView();
    content.addSubview(scoreLabel_);
    content.addSubview(tripStatusLabel_);
    content.addSubview(percentileView_);
    content.setBackgroundColor(ZBackgroundColor::white());

    // The score label and the scale form an unbroken chain from the content's top to its bottom,
    // which lets the row take its height from them. The chip only centres on the score.
    setTopConstraint(*scoreLabel_, content, 0);
    setLeadingConstraint(*scoreLabel_, content, Padding::k16);
    setCenterYConstraint(*tripStatusLabel_, *scoreLabel_, 0);
    setAfterView(*tripStatusLabel_, *scoreLabel_, Padding::k12);
    // An upper bound, not a fixed edge: a short status may leave the chip narrow, and a long one
    // stops at the padding.
    setTrailingLessThanEqualToConstraint(*tripStatusLabel_, content, Padding::k12);
    setBelowView(*percentileView_, *scoreLabel_, Padding::k12);
    setSameLeadingTrailingConstraints(*percentileView_, content, Padding::k16);
    setBottomConstraint(*percentileView_, content, Padding::k12);
}

void TripScoreBarTVC::config(const VYNTripScoreVM& viewModel) {
    // Pointer and digits come from the same number: a score of 72 moves the pointer to 72 and
    // prints "72".
    percentileView_->setPointer(viewModel.score());
    scoreLabel_->setText(viewModel.scoreText());
    const auto status = viewModel.tripStatus();
    tripStatusLabel_->config(tripStatusText(status), vyn::textColor(status), 0);
    percentileView_->config(viewModel.barData());
    tripStatusLabel_->setBackgroundColor(vyn::backgroundColor(status));
}

}  // namespace vyn
