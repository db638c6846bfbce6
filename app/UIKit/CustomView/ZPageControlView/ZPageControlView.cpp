/*
 * Builds a paging strip with page dots below it and keeps both in step with the pages' texts.
 * reloadData pulls titles, subtitles and image names from the data source into three parallel
 * arrays, sets the dot count and reloads the strip, which asks this view for its count, cells and
 * sizes. Scrolling comes back through scrollViewDidScroll, which turns the offset into a page,
 * moves the dots and tells the delegate. The first reloadData also binds the strip to this view,
 * so nothing is shown before it.
 */
#include "UIKit/CustomView/ZPageControlView/ZPageControlView.hpp"

#include <algorithm>
#include <cmath>

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/CustomView/ZPageControlView/CollectionViewCell/ZPageControlCollectionViewCell.hpp"
#include "UIKit/CustomView/ZPageControlView/PagingFlowLayout.hpp"
#include "UIKit/Helper/CollectionViewExtensions.hpp"
#include "UIKit/Helper/UIImageExtensions.hpp"
#include "UIKit/PageControl/ZPageControl.hpp"
#include "UIKit/UICollectionView/ZCollectionView.hpp"
#include "uikit/UICollectionViewFlowLayout.hpp"

namespace vyn {

ZPageControlView::ZPageControlView(const CGRect& frame) : ZUIView(frame) {
    setup();
}

void ZPageControlView::setup() {
    // The strip comes first because the dots are constrained to its bottom edge and centre.
    createCollectionView();
    createPageControl();
}

void ZPageControlView::createCollectionView() {
    collectionView_ = std::make_shared<ZCollectionView>(CGRect::zero(), makePagingFlowLayout());
    collectionView_->setPagingEnabled(true);
    addSubview(collectionView_);
    registerCell<ZPageControlCollectionViewCell>(*collectionView_);
    setSameLeadingTrailingConstraints(*collectionView_, *this, 0);
    setTopConstraint(*collectionView_, *this, 0);
}

void ZPageControlView::createPageControl() {
    pageControl_ = std::make_shared<ZPageControl>(CGRect::zero());
    addSubview(pageControl_);
    setBelowView(*pageControl_, *collectionView_, ZConstants::Padding::k16);
    setBottomConstraint(*pageControl_, *this, 0);
    setCenterXConstraint(*pageControl_, *collectionView_, 0);
}

void ZPageControlView::bindCollectionView() {
    if (collectionView_->dataSource() != nullptr) {
        return;
    }
    // shared_from_this needs a shared_ptr that already owns the view, so this cannot run from the
    // constructor. The aliasing pointers share that ownership while pointing at this object's
    // interface parts.
    const auto self = std::static_pointer_cast<ZPageControlView>(shared_from_this());
    collectionView_->setDataSource(std::shared_ptr<UICollectionViewDataSource>(self, this));
    collectionView_->setDelegate(std::shared_ptr<UICollectionViewDelegate>(self, this));
}

void ZPageControlView::layoutSubviews() {
    ZUIView::layoutSubviews();
    // createCollectionView pins the strip's sides and top but gives it no height; the layout's
    // content height supplies it here.
    setHeightConstraint(*collectionView_,
                        collectionView_->collectionViewLayout()->collectionViewContentSize().height);
}

void ZPageControlView::reloadData() {
    bindCollectionView();
    imageArray_.clear();
    titleArray_.clear();
    subTitleArray_.clear();
    auto source = dataSource();
    // A missing source and a negative count both give 0 pages.
    numberOfData_ = source ? std::max(source->numberOfItems(*this), 0) : 0;
    for (int index = 0; index < numberOfData_ && source; ++index) {
        titleArray_.push_back(source->pageControlViewTitleFor(*this, index));
        subTitleArray_.push_back(source->pageControlViewSubTitleFor(*this, index));
        imageArray_.push_back(source->pageControlViewImageNameFor(*this, index));
    }
    numberOfData_ = static_cast<long long>(titleArray_.size());
    reload();
}

void ZPageControlView::reload() {
    pageControl_->setNumberOfPages(static_cast<int>(numberOfData_));
    collectionView_->reloadData();
}

int ZPageControlView::collectionViewNumberOfItemsInSection(UICollectionView&, int) {
    return static_cast<int>(numberOfData_);
}

std::shared_ptr<UICollectionViewCell> ZPageControlView::collectionViewCellForItemAt(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeueCell<ZPageControlCollectionViewCell>(collectionView, indexPath);
    const auto row = static_cast<std::size_t>(indexPath.row);
    // The three arrays grow together, so one length check covers them all; a row past the end
    // returns its cell unconfigured.
    if (row < titleArray_.size()) {
        cell->config(getImage(imageArray_[row]), titleArray_[row], subTitleArray_[row]);
    }
    return cell;
}

CGSize ZPageControlView::collectionViewSizeForItemAt(UICollectionView& collectionView,
                                                     UICollectionViewFlowLayout&, const IndexPath&) {
    return collectionView.bounds().size;
}

void ZPageControlView::collectionViewDidSelectItemAt(UICollectionView&, const IndexPath&) {}

void ZPageControlView::scrollViewDidScroll(UIScrollView& scrollView) {
    const CGFloat width = frame().size.width;
    // Before the first layout there is no page to compute, and an overscroll past either end still shows
    // the first or last page.
    if (width <= 0 || numberOfData_ == 0) {
        return;
    }
    // Rounding changes the page at the halfway point: at width 400, offset 190 gives 0.475 and
    // page 0, offset 210 gives 0.525 and page 1. With 3 pages, offset 1100 gives 2.75, rounds to 3
    // and is clamped to 2.
    const auto computed = static_cast<long long>(std::round(scrollView.contentOffset().x / width));
    const long long page = std::clamp(computed, 0LL, numberOfData_ - 1);
    if (page == selectedPage_) {
        return;
    }
    // Stored before the callback, so a delegate that reads selectedPage() sees the new page.
    selectedPage_ = page;
    pageControl_->setSelected(static_cast<int>(page));
    if (const auto listener = delegate()) {
        listener->pageControlView(*this, static_cast<int>(page));
    }
}

}  // namespace vyn
