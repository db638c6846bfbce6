/*
 * Stacks the value pair on top and the caption below it, wholly in the constructor. The two
 * strings for the pair are moved on into ZtripItemView, while the caption text goes straight to a
 * label, so this class keeps views and no strings.
 */
#include "Live/LifetimeScore/ZTripInfoView.hpp"

#include "Live/LifetimeScore/ZtripItemView.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Helper/ViewDecoration.hpp"
#include "UIKit/Labels/ZLabel.hpp"

namespace vyn {

namespace {

// The pair gets this fixed height; the paddings and two text lines inside ZtripItemView have to
// fit into it.
constexpr CGFloat valuePairHeight = 50;

}  // namespace

ZTripInfoView::ZTripInfoView(std::string kms, std::string trips, std::string headerText) {
    tripInfoView_ = std::make_shared<ZtripItemView>(std::move(kms), std::move(trips));
    addCornerRadiusCornerRadius(*tripInfoView_);
    tripInfoView_->setBackgroundColor(ZColor::white());
    addSubview(tripInfoView_);
    setLeadingConstraint(*tripInfoView_, *this, 0);
    setTrailingConstraint(*tripInfoView_, *this, 0);
    setTopConstraint(*tripInfoView_, *this, 0);
    setHeightConstraint(*tripInfoView_, valuePairHeight);

    // The caption takes both sides from the pair, so it follows if the pair's insets change.
    tripPerformanceHeaderLabel_ = std::make_shared<ZLabel>(ZFontType::subHead, ZColor::phantomgrey06());
    tripPerformanceHeaderLabel_->setText(headerText);
    addSubview(tripPerformanceHeaderLabel_);
    setLeadingConstraint(*tripPerformanceHeaderLabel_, *tripInfoView_, 0);
    setTrailingConstraint(*tripPerformanceHeaderLabel_, *tripInfoView_, 0);
    setBelowView(*tripPerformanceHeaderLabel_, *tripInfoView_, ZConstants::Padding::k12);
}

}  // namespace vyn
