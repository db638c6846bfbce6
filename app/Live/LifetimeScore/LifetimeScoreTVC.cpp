/*
 * Shows the performance tips as a two-column grid inside one table row, or an illustration when
 * there are none. config() stores the view model and reloads the grid, which then asks this cell,
 * as its data source and delegate, for the count, cards and sizes. The new content height reaches
 * the row through the height follower, which has the table measure its rows again.
 */
#include "Live/LifetimeScore/LifetimeScoreTVC.hpp"

#include "Extensions.hpp"
#include "Live/GridHeightFollower.hpp"
#include "Live/LifetimeScore/LifetimeScoreCVC.hpp"
#include "Live/LifetimeScore/VYNLifetimeScoreVM.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/Helper/CollectionViewExtensions.hpp"
#include "UIKit/Helper/ImageConfig.hpp"
#include "UIKit/ImageView/ZImageView.hpp"
#include "UIKit/UICollectionView/ZCollectionView.hpp"
#include "UIKit/UIViews/UIViewAnimations.hpp"
#include "uikit/UICollectionViewFlowLayout.hpp"

namespace vyn {

using Padding = ZConstants::Padding;

LifetimeScoreTVC::LifetimeScoreTVC(CellStyle style, std::optional<std::string> reuseIdentifier)
    : ZTableViewCell(style, std::move(reuseIdentifier)) {
    setShowBottomSeparator(false);
    createCollectionView();
    createIllustration();
    setBackgroundColor(ZBackgroundColor::primary());
}

void LifetimeScoreTVC::createCollectionView() {
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->minimumLineSpacing = rawValue(Padding::k8);
    layout->minimumInteritemSpacing = rawValue(Padding::k4);
    layout->scrollDirection = UICollectionViewFlowLayout::ScrollDirection::vertical;
    collectionView_ = std::make_shared<ZCollectionView>(CGRect::zero(), layout);
    contentView().addSubview(collectionView_);
    collectionView_->setContentMode(UIView::ContentMode::left);
    collectionView_->setBackgroundColor(ZBackgroundColor::primary());
    // The grid is grown to its full content height, so scrolling is left to the table around it.
    collectionView_->setScrollEnabled(false);
    setTopConstraint(*collectionView_, contentView(), 0);
    setSameLeadingTrailingConstraints(*collectionView_, contentView(), Padding::k16);
    // Pinned at top and bottom, the grid's height carries over to the content view and so to the
    // row.
    setBottomConstraint(*collectionView_, contentView(), 0);
    // Starts at the minimum height and follows the content from there: three tips make two lines
    // of cards, so the grid becomes twice itemHt plus one line spacing high.
    heightFollower_ = std::make_unique<GridHeightFollower>(*this, collectionView_, minimumGridHeight);
    registerCell<LifetimeScoreCVC>(*collectionView_);
}

void LifetimeScoreTVC::createIllustration() {
    noAlertsImageView_ = std::make_shared<ZImageView>();
    noAlertsImageView_->setImage(ImageConfig::onboardingImageSecond());
    // Stays hidden until config() knows whether there are tips.
    noAlertsImageView_->setHidden(true);
    addSubview(noAlertsImageView_);
    setTopConstraint(*noAlertsImageView_, contentView(), 0);
    setBottomConstraint(*noAlertsImageView_, contentView(), 0);
    // Hidden views still take part in Auto Layout, so this minimum holds for the row even while
    // the grid is showing.
    setMinimumHeightConstraint(*noAlertsImageView_, minimumGridHeight);
}

// The grid needs this cell shared, which it is only once made.
void LifetimeScoreTVC::bindCollectionView() {
    // The data source doubles as the mark that binding is done, so repeated config() calls skip
    // it.
    if (collectionView_->dataSource() != nullptr) {
        return;
    }
    const auto self = std::static_pointer_cast<LifetimeScoreTVC>(shared_from_this());
    // Each pointer shares ownership with the cell's own shared pointer while pointing at the
    // interface the grid needs.
    collectionView_->setDelegate(std::shared_ptr<UICollectionViewDelegate>(self, this));
    collectionView_->setDataSource(std::shared_ptr<UICollectionViewDataSource>(self, this));
}

void LifetimeScoreTVC::config(const std::shared_ptr<VYNLifetimeScoreVM>& viewModel) {
    bindCollectionView();
    // Stored before the reload, since the grid's callbacks read it from here.
    viewModel_ = viewModel;
    // A missing view model counts as having no tips.
    const bool hasTips = viewModel_ && viewModel_->numberOfEvents() != 0;
    collectionView_->setHidden(!hasTips);
    noAlertsImageView_->setHidden(hasTips);
    // Reloads even without tips, so that the count of zero clears the cards of an earlier view
    // model.
    collectionView_->reloadData();
}

// Defined here, where GridHeightFollower is a complete type, as deleting it through the unique_ptr
// requires.
LifetimeScoreTVC::~LifetimeScoreTVC() = default;

int LifetimeScoreTVC::collectionViewNumberOfItemsInSection(UICollectionView& /*collectionView*/,
                                                           int /*section*/) {
    return viewModel_ ? viewModel_->numberOfEvents() : 0;
}

std::shared_ptr<UICollectionViewCell> LifetimeScoreTVC::collectionViewCellForItemAt(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeueCell<LifetimeScoreCVC>(collectionView, indexPath);
    cell->config(viewModel_, indexPath);
    return cell;
}

// Half of what the screen leaves after the two side insets and a gap between the columns. With k16
// and k8 as 16 and 8 points, a 375-point screen gives (375 - 32 - 8) / 2 = 167.5. It uses the
// screen and not the grid's own width, so it relies on the row being as wide as the screen.
CGSize LifetimeScoreTVC::collectionViewSizeForItemAt(UICollectionView& /*collectionView*/,
                                                     UICollectionViewFlowLayout& /*layout*/,
                                                     const IndexPath& /*indexPath*/) {
    return {(screenWidth() - 2 * rawValue(Padding::k16) - rawValue(Padding::k8)) / 2, itemHt};
}

}  // namespace vyn
