/*
 * Wraps a trip status card in a table cell and fills it from a view model. The constructor builds
 * the card once; each config keeps the view model and passes its texts and score colour on to the
 * card.
 */
#include "Live/TripScore/VYNLastTripTVC.hpp"

#include "Live/TripScore/LiveTripStatusView.hpp"
#include "Live/TripScore/VYNTripScoreVM.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZColor.hpp"

namespace vyn {

VYNLastTripTVC::VYNLastTripTVC(CellStyle style, std::optional<std::string> reuseIdentifier)
    : ZTableViewCell(style, std::move(reuseIdentifier)) {
    setShowBottomSeparator(false);
    setupView();
}

void VYNLastTripTVC::setupView() {
    setBackgroundColor(ZColor::phantomgrey01());
    createStatusView();
}

void VYNLastTripTVC::createStatusView() {
    statusView_ = std::make_shared<LiveTripStatusView>();
    statusView_->setBackgroundColor(ZColor::white());
    statusView_->setDefaultElevation();
    contentView().addSubview(statusView_);
    // Pinned at top and bottom, the card's own height plus the two paddings gives the row its
    // height.
    setTopConstraint(*statusView_, contentView(), ZConstants::Padding::k12);
    setSameLeadingTrailingConstraints(*statusView_, contentView(), ZConstants::Padding::k16);
    setBottomConstraint(*statusView_, contentView(), ZConstants::Padding::k12);
}

void VYNLastTripTVC::config(const std::shared_ptr<VYNTripScoreVM>& viewModel) {
    // The cell shares ownership of the view model, which must not be null, as the next call
    // dereferences it.
    viewModel_ = viewModel;
    statusView_->config(viewModel->startText(), viewModel->endText(), viewModel->scoreText(),
                        viewModel->scoreLabelColor());
}

}  // namespace vyn
