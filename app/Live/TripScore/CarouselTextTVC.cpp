/*
 * Hosts a paging collection view in a table row and acts as its data source and delegate. The
 * constructor builds the views, but the link between the strip and this cell is made in the first
 * config. From then on the strip asks this cell for page count, cells and sizes, and the answers
 * come from the stored view model. The page bars are rebuilt from the same text count, which keeps
 * them in step with the pages.
 */
#include "Live/TripScore/CarouselTextTVC.hpp"

#include "Live/TripScore/CarouselTextCVC.hpp"
#include "Live/TripScore/VYNTripScoreVM.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Helper/CollectionViewExtensions.hpp"
#include "UIKit/UICollectionView/ZCollectionView.hpp"
#include "UIKit/UIViews/ZUIView.hpp"
#include "uikit/UICollectionViewFlowLayout.hpp"

namespace vyn {

namespace {

constexpr CGFloat pageBarWidth = 20;
constexpr CGFloat pageBarHeight = 2;

}  // namespace

CarouselTextTVC::CarouselTextTVC(CellStyle style, std::optional<std::string> reuseIdentifier)
    : ZTableViewCell(style, std::move(reuseIdentifier)) {
    setShowBottomSeparator(false);
    createCollectionView();
    createPageControlStack();
    setBackgroundColor(ZColor::phantomgrey02());
}

// Insets and spacings are zero because paging moves by the strip's own width; a gap between pages
// would add up and leave later pages off their stops.
void CarouselTextTVC::createCollectionView() {
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->scrollDirection = UICollectionViewFlowLayout::ScrollDirection::horizontal;
    layout->sectionInset = UIEdgeInsets{};
    layout->minimumLineSpacing = 0;
    layout->minimumInteritemSpacing = 0;
    collectionView_ = std::make_shared<ZCollectionView>(CGRect::zero(), layout);
    collectionView_->setPagingEnabled(true);
    collectionView_->setBackgroundColor(ZBackgroundColor::overlay());
    contentView().addSubview(collectionView_);
    setConstraintEqualTo(*collectionView_, contentView(), 0);
    // The pages are 200 high, so the row is too.
    setHeightConstraint(*collectionView_, pageHeight);
    registerCell<CarouselTextCVC>(*collectionView_);
}

void CarouselTextTVC::createPageControlStack() {
    pageControlStack_ = std::make_shared<UIStackView>();
    pageControlStack_->setAxis(NSLayoutConstraint::Axis::horizontal);
    pageControlStack_->setDistribution(UIStackView::Distribution::equalSpacing);
    pageControlStack_->setAlignment(UIStackView::Alignment::center);
    // Over the strip rather than inside it: constraints to a scrolling view's edges would tie the bars to
    // its content, which the paging itself changes.
    contentView().addSubview(pageControlStack_);
    setSameLeadingTrailingConstraints(*pageControlStack_, *collectionView_, ZConstants::Padding::k16);
    setBottomConstraint(*pageControlStack_, *collectionView_, ZConstants::Padding::k12);
    setWidthConstraint(*pageControlStack_, pageBarWidth);
    setHeightConstraint(*pageControlStack_, pageBarHeight);
}

// Runs from config, not the constructor, because shared_from_this needs a shared_ptr that already
// owns the cell. A data source that is already set marks the work as done, so repeated configs
// don't bind again.
void CarouselTextTVC::bindCollectionView() {
    if (collectionView_->dataSource() != nullptr) {
        return;
    }
    const auto self = std::static_pointer_cast<CarouselTextTVC>(shared_from_this());
    // The aliasing constructor yields a pointer to the interface part of this cell that shares
    // ownership with self, so no second control block arises.
    collectionView_->setDataSource(std::shared_ptr<UICollectionViewDataSource>(self, this));
    collectionView_->setDelegate(std::shared_ptr<UICollectionViewDelegate>(self, this));
}

// The view model has to be stored before the next two steps, since both the bars and the reload
// read it.
void CarouselTextTVC::config(const std::shared_ptr<VYNTripScoreVM>& viewModel) {
    bindCollectionView();
    viewModel_ = viewModel;
    rebuildPageControls();
    collectionView_->reloadData();
}

// The old bars are taken out of the view tree before the list is cleared, as the list is how they
// are found. Without a view model the method ends there and leaves no bars.
void CarouselTextTVC::rebuildPageControls() {
    for (const auto& bar : pageControls_) {
        bar->removeFromSuperview();
    }
    pageControls_.clear();
    if (!viewModel_) {
        return;
    }
    for (int page = 0; page < viewModel_->numberOfCarouselTexts(); ++page) {
        auto bar = std::make_shared<ZUIView>();
        bar->setBackgroundColor(UIColor::red());
        setHeightConstraint(*bar, pageBarHeight);
        setWidthConstraint(*bar, pageBarWidth);
        pageControls_.push_back(bar);
        pageControlStack_->addArrangedSubview(bar);
    }
}

// Zero pages is the answer until a view model is set.
int CarouselTextTVC::collectionViewNumberOfItemsInSection(UICollectionView& /*collectionView*/,
                                                          int /*section*/) {
    return viewModel_ ? viewModel_->numberOfCarouselTexts() : 0;
}

std::shared_ptr<UICollectionViewCell> CarouselTextTVC::collectionViewCellForItemAt(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeueCell<CarouselTextCVC>(collectionView, indexPath);
    cell->config(viewModel_, indexPath);
    return cell;
}

// The width is read from the strip at the time of the call, so a page matches the strip's current
// bounds.
CGSize CarouselTextTVC::collectionViewSizeForItemAt(UICollectionView& collectionView,
                                                    UICollectionViewFlowLayout& /*layout*/,
                                                    const IndexPath& /*indexPath*/) {
    return {collectionView.bounds().size.width, pageHeight};
}

}  // namespace vyn
