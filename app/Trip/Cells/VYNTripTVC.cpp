/*
 * Builds a past-trip card once in the constructor and refills it through config. The start view,
 * the end view and the score chip sit in one container, which also carries the tap recogniser.
 * config stores the index path, and containerViewTapped hands it to the delegate, so a tap speaks
 * for the trip the cell was last filled with.
 */
#include "Trip/Cells/VYNTripTVC.hpp"

#include "Live/TripScore/LiveTripTimeView.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/Constants/ZConstants.hpp"
#include "UIKit/CustomView/ZLabelView/ZLabelView.hpp"
#include "UIKit/Helper/ViewDecoration.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/UIViews/ZUIView.hpp"
#include "uikit/UITapGestureRecognizer.hpp"
#include "vyncore/VynCoreKLPTripData.hpp"

namespace vyn {
namespace {

// Compares pointers with the shared category objects. A trip with no category, or one that matches
// none of the three, gets the grey chip.
UIColor chipColor(const std::shared_ptr<VynCoreVYNScoreCategoryType>& category) {
    if (category == VynCoreVYNScoreCategoryType::good()) {
        return ZColor::evergreen06();
    }
    if (category == VynCoreVYNScoreCategoryType::average()) {
        return ZColor::sunriseyellow04();
    }
    if (category == VynCoreVYNScoreCategoryType::bad()) {
        return ZColor::firered06();
    }
    return ZColor::phantomgrey06();
}

}  // namespace

VYNTripTVC::VYNTripTVC(CellStyle style, std::optional<std::string> reuseIdentifier)
    : ZTableViewCell(style, std::move(reuseIdentifier)) {
    setupViews();
}

void VYNTripTVC::setupViews() {
    // The order matters: the container must exist before the others are added to it, the end view
    // is constrained to the start view, and the score view comes last so that it lies in front.
    createContainerView();
    createStartView();
    createEndView();
    createScoreView();
    contentView().setBackgroundColor(ZBackgroundColor::primary());
    containerView_->setBackgroundColor(ZBackgroundColor::white());
    setShowBottomSeparator(false);
}

void VYNTripTVC::createContainerView() {
    containerView_ = std::make_shared<ZUIView>();
    contentView().addSubview(containerView_);
    setLeadingConstraint(*containerView_, contentView(), ZConstants::Padding::k16);
    setTrailingConstraint(*containerView_, contentView(), ZConstants::Padding::k16);
    setTopConstraint(*containerView_, contentView(), ZConstants::Padding::k8);
    setBottomConstraint(*containerView_, contentView());
    containerView_->setFeedbackType(ZFeedbackType::subviewAlpha);
    // The recogniser sits on the card and not on the row, so the 8 above it and the 16 at each
    // side do not react to taps.
    containerView_->addGestureRecognizer(
        std::make_shared<UITapGestureRecognizer>(this, &VYNTripTVC::containerViewTapped));
}

void VYNTripTVC::createStartView() {
    startView_ = std::make_shared<LiveTripTimeView>(TimeViewType::start);
    startView_->setTextColor(ZLabelColor::primary());
    containerView_->addSubview(startView_);
    setLeadingConstraint(*startView_, *containerView_, ZConstants::Padding::k8);
    setTrailingConstraint(*startView_, *containerView_, ZConstants::Padding::k8);
    setTopConstraint(*startView_, *containerView_, ZConstants::Padding::k8);
}

void VYNTripTVC::createEndView() {
    endView_ = std::make_shared<LiveTripTimeView>(TimeViewType::end);
    endView_->setTextColor(ZLabelColor::primary());
    containerView_->addSubview(endView_);
    setLeadingConstraint(*endView_, *startView_);
    setTrailingConstraint(*endView_, *startView_);
    setBelowView(*endView_, *startView_, ZConstants::Padding::k8);
    // Closes the vertical chain that gives the card its height: 8, start view, 8, end view, 8.
    setBottomConstraint(*endView_, *containerView_, ZConstants::Padding::k8);
}

void VYNTripTVC::createScoreView() {
    scoreView_ = std::make_shared<ZLabelView>(ZFontType::caption, false,
                                              ZPadding{ZConstants::Padding::k8, ZConstants::Padding::k8,
                                                       ZConstants::Padding::k4, ZConstants::Padding::k4});
    containerView_->addSubview(scoreView_);
    setTopConstraint(*scoreView_, *containerView_, ZConstants::Padding::k12);
    // Only top and trailing are pinned, so the chip takes its width from its text and grows
    // towards the leading side. It overlaps the start view, which spans the card's width.
    setTrailingConstraint(*scoreView_, *containerView_, ZConstants::Padding::k16);
}

void VYNTripTVC::config(const VynCoreKLPTripData& data, const IndexPath& indexPath) {
    this->indexPath = indexPath;
    startView_->setText(data.header().value_or(""), true);
    endView_->setText(data.subHeader().value_or(""), true);
    scoreView_->config(data.driverScore().value_or(""), UIColor::white(), 0);
    addCornerRadiusCornerRadius(*scoreView_);
    // Clipping keeps the chip's contents inside the rounded corners.
    scoreView_->setClipsToBounds(true);
    scoreView_->setBackgroundColor(UIColor::clear());
    // The colour follows the category alone; the score text is not parsed.
    scoreView_->setBackgroundColor(chipColor(data.category()));
}

void VYNTripTVC::containerViewTapped() {
    // The delegate is held weakly, so a tap after its owner has gone does nothing.
    if (const auto owner = delegate()) {
        owner->didTapTrip(*this, indexPath);
    }
}

}  // namespace vyn
