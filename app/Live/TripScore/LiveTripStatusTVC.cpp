/*
 * Shows a grid of alert cards with a removal row below, and serves as the grid's data source and
 * delegate. The first config builds the views; later ones refill the same views and reload the
 * grid. Cards get their content from the stored view model.
 */
#include "Live/TripScore/LiveTripStatusTVC.hpp"

#include "Extensions.hpp"
#include "Live/GridHeightFollower.hpp"
#include "Live/TripScore/LiveTripEventCVC.hpp"
#include "Live/TripScore/RemoveTripView.hpp"
#include "Live/TripScore/VYNTripScoreVM.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/Helper/CollectionViewExtensions.hpp"
#include "UIKit/UICollectionView/ZCollectionView.hpp"
#include "uikit/UICollectionViewFlowLayout.hpp"

namespace vyn {

using Padding = ZConstants::Padding;

// Defined here because the unique_ptr member needs the complete GridHeightFollower type to delete
// it; the header only declares it.
LiveTripStatusTVC::~LiveTripStatusTVC() = default;

LiveTripStatusTVC::LiveTripStatusTVC(CellStyle style, std::optional<std::string> reuseIdentifier)
    : ZTableViewCell(style, std::move(reuseIdentifier)) {
    setShowBottomSeparator(false);
}

// The view model must not be null, as its texts are read below. It is stored first because
// buildContent hands it to the removal row.
void LiveTripStatusTVC::config(const std::shared_ptr<VYNTripScoreVM>& viewModel) {
    viewModel_ = viewModel;
    if (!collectionView_) {
        buildContent();
    }
    removeTripView_->config(viewModel->removeTripText(), viewModel->removeButtonText(), viewModel);
    collectionView_->reloadData();
}

// Called from config, since shared_from_this would fail inside the constructor.
void LiveTripStatusTVC::buildContent() {
    setBackgroundColor(UIColor::white());
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->minimumLineSpacing = rawValue(Padding::k8);
    layout->minimumInteritemSpacing = rawValue(Padding::k4);
    layout->scrollDirection = UICollectionViewFlowLayout::ScrollDirection::vertical;
    collectionView_ = std::make_shared<ZCollectionView>(CGRect::zero(), layout);
    contentView().addSubview(collectionView_);
    const auto self = std::static_pointer_cast<LiveTripStatusTVC>(shared_from_this());
    collectionView_->setDelegate(std::shared_ptr<UICollectionViewDelegate>(self, this));
    collectionView_->setDataSource(std::shared_ptr<UICollectionViewDataSource>(self, this));
    collectionView_->setContentMode(UIView::ContentMode::left);
    collectionView_->setBackgroundColor(ZBackgroundColor::white());
    setTopConstraint(*collectionView_, contentView(), Padding::k12);
    setSameLeadingTrailingConstraints(*collectionView_, contentView(), Padding::k16);
    // The grid gets no height constraint in this method; the follower receives the grid and its
    // minimum height.
    heightFollower_ = std::make_unique<GridHeightFollower>(*this, collectionView_, minimumGridHeight);
    registerCell<LiveTripEventCVC>(*collectionView_);

    removeTripView_ = std::make_shared<RemoveTripView>(viewModel_);
    contentView().addSubview(removeTripView_);
    // Closes the vertical chain from the content view's top through the grid to its bottom, from
    // which the row takes its height.
    setSameConstraintViewBelowView(*removeTripView_, *collectionView_, Padding::k12);
    setBottomConstraint(*removeTripView_, contentView(), 0);
}

int LiveTripStatusTVC::collectionViewNumberOfItemsInSection(UICollectionView& /*collectionView*/,
                                                            int /*section*/) {
    return viewModel_ ? viewModel_->numberOfEvents() : 0;
}

std::shared_ptr<UICollectionViewCell> LiveTripStatusTVC::collectionViewCellForItemAt(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeueCell<LiveTripEventCVC>(collectionView, indexPath);
    cell->config(viewModel_, indexPath);
    return cell;
}

// Half of the screen width left after two side margins and one gap. With paddings of 16 and 8, a
// screen 375 wide gives (375 - 32 - 8) / 2 = 167.5. The layout's minimum spacing is the smaller
// k4, so two cards fit on a line with room to spare. This relies on the row spanning the screen.
CGSize LiveTripStatusTVC::collectionViewSizeForItemAt(UICollectionView& /*collectionView*/,
                                                      UICollectionViewFlowLayout& /*layout*/,
                                                      const IndexPath& /*indexPath*/) {
    return {(screenWidth() - 2 * rawValue(Padding::k16) - rawValue(Padding::k8)) / 2, itemHt};
}

}  // namespace vyn
