/*
 * Shows the items of a data source where a layout places them, holding views just for the elements
 * in the visible bounds. A layout pass loads the counts if needed, prepares the layout and tiles:
 * views that left go back to pools keyed by reuse identifier, and the data source fills new
 * places, usually by dequeuing from those pools. Selection is kept as a set of index paths apart
 * from the cells, so it outlasts scrolling. The layout holds a plain pointer back to the view,
 * which must be cleared when the two part.
 */
#include "uikit/UICollectionView.hpp"

#include <algorithm>
#include <utility>

#include "log/Logger.hpp"

namespace vyn {

UICollectionView::UICollectionView(const CGRect& frame, std::shared_ptr<UICollectionViewLayout> layout)
    : UIScrollView(frame) {
    setCollectionViewLayout(std::move(layout));
}

UICollectionView::~UICollectionView() {
    // The layout may outlive this view, so its pointer back is cleared, unless another collection
    // view has taken the layout over meanwhile.
    if (layout_ != nullptr && layout_->collectionView_ == this) {
        layout_->collectionView_ = nullptr;
    }
}

void UICollectionView::setCollectionViewLayout(std::shared_ptr<UICollectionViewLayout> layout) {
    if (layout_ != nullptr && layout_->collectionView_ == this) {
        layout_->collectionView_ = nullptr;
    }
    // A null layout is replaced by a plain one, so the rest of the class uses layout_ without
    // checking it.
    layout_ = layout != nullptr ? std::move(layout) : std::make_shared<UICollectionViewLayout>();
    layout_->collectionView_ = this;
    layout_->invalidateLayout();
}

void UICollectionView::setDataSource(const std::shared_ptr<UICollectionViewDataSource>& dataSource) {
    dataSource_ = dataSource;
    // The counts are not read here; the next layout pass sees the flag and reloads.
    loaded_ = false;
    setNeedsLayout();
}

void UICollectionView::setDelegate(const std::shared_ptr<UICollectionViewDelegate>& delegate) {
    delegate_ = delegate;
    // The scroll view keeps its own reference to the same delegate, for scrolling calls.
    UIScrollView::setDelegate(delegate);
    layout_->invalidateLayout();
}

// Reuse.

std::shared_ptr<UICollectionReusableView> UICollectionView::make(const std::string& key) {
    // The view returned last is handed out first. Only pooled views get prepareForReuse; one fresh
    // from its factory does not.
    auto& pool = pools_[key];
    if (!pool.empty()) {
        auto view = pool.back();
        pool.pop_back();
        view->prepareForReuse();
        return view;
    }
    auto factory = factories_.find(key);
    if (factory == factories_.end()) {
        return nullptr;
    }
    auto view = factory->second();
    // The identifier is what lets tile put the view back into the pool it belongs to.
    view->reuseIdentifier_ = key;
    return view;
}

std::shared_ptr<UICollectionViewCell> UICollectionView::dequeueReusableCell(
    const std::string& reuseIdentifier, const IndexPath& indexPath) {
    // Cells use the bare identifier as key, while supplementary views use the kind, a slash and
    // the identifier, so a header and a cell registered under the same identifier keep separate
    // pools.
    if (auto cell = std::dynamic_pointer_cast<UICollectionViewCell>(make(reuseIdentifier))) {
        return cell;
    }
    Logger::e("UICollectionView: no cell registered for \"" + reuseIdentifier + "\" (item " +
              std::to_string(indexPath.item()) + ")");
    return std::make_shared<UICollectionViewCell>();
}

std::shared_ptr<UICollectionReusableView> UICollectionView::dequeueReusableSupplementaryView(
    const std::string& kind, const std::string& reuseIdentifier, const IndexPath&) {
    if (auto view = make(kind + "/" + reuseIdentifier)) {
        return view;
    }
    Logger::e("UICollectionView: no " + kind + " registered for \"" + reuseIdentifier + "\"");
    return std::make_shared<UICollectionReusableView>();
}

// Data.

void UICollectionView::reloadData() {
    // Counts are read at once, so numberOfItems is right as soon as this returns. The views on
    // screen stay until the next tile, which sees reloadPending_ and replaces them.
    loadCounts();
    reloadPending_ = true;
    selected_.clear();
    layout_->invalidateLayout();
}

void UICollectionView::loadCounts() {
    // Set even when there is no data source, so layout passes do not reload again and again;
    // setDataSource clears it.
    loaded_ = true;
    itemCounts_.clear();
    auto source = dataSource();
    if (source == nullptr) {
        return;
    }
    const int sections = std::max(0, source->numberOfSections(*this));
    for (int section = 0; section < sections; ++section) {
        // A negative count becomes an empty section, which keeps the later sections at their own
        // indexes.
        itemCounts_.push_back(std::max(0, source->collectionViewNumberOfItemsInSection(*this, section)));
    }
}

int UICollectionView::numberOfSections() const {
    return static_cast<int>(itemCounts_.size());
}

int UICollectionView::numberOfItems(int section) const {
    // An unknown section has no items, so the range checks in selectItem and tapItem reject it
    // without a test of their own.
    return section >= 0 && section < numberOfSections() ? itemCounts_[section] : 0;
}

// Placement.

void UICollectionView::prepareLayout() const {
    // Only the size is compared: turning a view from 375 by 667 to 667 by 375 prepares the layout
    // anew, while moving the bounds' origin does not.
    if (preparedSize_ != bounds().size) {
        preparedSize_ = bounds().size;
        layout_->invalidated_ = true;
    }
    layout_->prepareIfNeeded();
}

std::optional<UICollectionViewLayoutAttributes> UICollectionView::layoutAttributesForItem(
    const IndexPath& indexPath) const {
    prepareLayout();
    return layout_->layoutAttributesForItem(indexPath);
}

std::optional<IndexPath> UICollectionView::indexPathForItem(CGPoint point) const {
    prepareLayout();
    // The query needs an area, so it takes a 1 by 1 rectangle, which can also reach a neighbour:
    // from x = 9.5 it touches a cell that starts at 10. The exact test on the point sorts that one
    // out.
    for (const auto& attributes : layout_->layoutAttributesForElements(CGRect(point.x, point.y, 1, 1))) {
        if (attributes.category == UICollectionViewLayoutAttributes::Category::cell &&
            attributes.frame.contains(point)) {
            return attributes.indexPath;
        }
    }
    return std::nullopt;
}

std::shared_ptr<UICollectionViewCell> UICollectionView::cellForItem(const IndexPath& indexPath) const {
    // Finds cells now placed by tile; an item scrolled out of view gives null even though it
    // exists.
    auto found = visibleCells_.find(indexPath);
    return found != visibleCells_.end() ? found->second : nullptr;
}

std::shared_ptr<UICollectionReusableView> UICollectionView::supplementaryView(
    const std::string& kind, const IndexPath& indexPath) const {
    // Supplementary views are kept one per kind and section, under item 0, so a path to item 3 of
    // section 2 finds the view of section 2.
    auto found = visibleSupplementary_.find({kind, IndexPath(0, indexPath.section)});
    return found != visibleSupplementary_.end() ? found->second : nullptr;
}

std::vector<std::shared_ptr<UICollectionViewCell>> UICollectionView::visibleCells() const {
    std::vector<std::shared_ptr<UICollectionViewCell>> cells;
    for (const auto& [path, cell] : visibleCells_) {
        cells.push_back(cell);
    }
    return cells;
}

std::vector<IndexPath> UICollectionView::indexPathsForVisibleItems() const {
    std::vector<IndexPath> paths;
    for (const auto& [path, cell] : visibleCells_) {
        paths.push_back(path);
    }
    return paths;
}

void UICollectionView::layoutSubviews() {
    // The counts must be loaded before tiling, because the layout places elements by them.
    UIScrollView::layoutSubviews();
    if (!loaded_) {
        reloadData();
    }
    tile();
}

// Pass 1 returns every view to its pool after a reload; pass 2 lets go of views that left the visible
// bounds; pass 3 places a view for each element the layout has there.
void UICollectionView::tile() {
    // Must come before the content size and the elements are read, since both are answers of the
    // prepared layout.
    prepareLayout();
    setContentSize(layout_->collectionViewContentSize());
    auto d = delegate();
    const auto release = [this, &d](const IndexPath& path,
                                    const std::shared_ptr<UICollectionReusableView>& view) {
        // The delegate hears about cells only, and before the view enters its pool, so it still
        // gets the cell as it was shown.
        view->removeFromSuperview();
        if (auto cell = std::dynamic_pointer_cast<UICollectionViewCell>(view);
            cell != nullptr && d != nullptr) {
            d->collectionViewDidEndDisplaying(*this, *cell, path);
        }
        if (view->reuseIdentifier()) {
            pools_[*view->reuseIdentifier()].push_back(view);
        }
    };
    // Flag and maps are emptied before the first release. A delegate that calls reloadData from
    // its callback therefore sets the flag anew, and the next pass honours it.
    if (std::exchange(reloadPending_, false)) {
        for (const auto& [path, cell] : std::exchange(visibleCells_, {})) {
            release(path, cell);
        }
        for (const auto& [key, view] : std::exchange(visibleSupplementary_, {})) {
            release(key.second, view);
        }
    }
    // The visible part in content coordinates: an offset of 300 and a height of 600 cover y from
    // 300 to 900.
    const auto attributes = layout_->layoutAttributesForElements(CGRect(contentOffset(), bounds().size));
    std::set<IndexPath> cells;
    std::set<std::pair<std::string, IndexPath>> supplementary;
    for (const auto& a : attributes) {
        if (a.category == UICollectionViewLayoutAttributes::Category::cell) {
            cells.insert(a.indexPath);
        } else {
            supplementary.insert({a.representedElementKind.value_or(""), IndexPath(0, a.indexPath.section)});
        }
    }
    // Walks a copy, because entries are erased from the map on the way. The copy also keeps each
    // cell alive until its release is done.
    for (const auto& [path, cell] : std::map(visibleCells_)) {
        if (!cells.contains(path)) {
            visibleCells_.erase(path);
            release(path, cell);
        }
    }
    for (const auto& [key, view] : std::map(visibleSupplementary_)) {
        if (!supplementary.contains(key)) {
            visibleSupplementary_.erase(key);
            release(key.second, view);
        }
    }
    auto source = dataSource();
    for (const auto& a : attributes) {
        std::shared_ptr<UICollectionReusableView> view;
        if (a.category == UICollectionViewLayoutAttributes::Category::cell) {
            auto& slot = visibleCells_[a.indexPath];
            // A cell already on screen is kept, so the data source is asked only for items that
            // have just come into view.
            if (slot == nullptr) {
                slot = source != nullptr ? source->collectionViewCellForItemAt(*this, a.indexPath) : nullptr;
                if (slot == nullptr) {
                    slot = std::make_shared<UICollectionViewCell>();
                }
                // A pooled cell may still show the selection of its former item, so the state is
                // set either way, and before the delegate sees the cell.
                slot->setSelected(selected_.contains(a.indexPath));
                if (d != nullptr) {
                    d->collectionViewWillDisplay(*this, *slot, a.indexPath);
                }
            }
            view = slot;
        } else {
            const std::string kind = a.representedElementKind.value_or("");
            auto& slot = visibleSupplementary_[{kind, IndexPath(0, a.indexPath.section)}];
            if (slot == nullptr && source != nullptr) {
                slot = source->collectionViewViewForSupplementaryElementOfKind(*this, kind, a.indexPath);
            }
            if (slot == nullptr) {
                // Looking the slot up created an empty entry. Left in the map, it would reach
                // release as a null view in a later pass.
                visibleSupplementary_.erase({kind, IndexPath(0, a.indexPath.section)});
                continue;
            }
            view = slot;
        }
        // Kept views get their attributes again too, since the layout may have moved them.
        view->apply(a);
        if (view->superview() != this) {
            addSubview(view);
        }
    }
}

void UICollectionView::scrollToItem(const IndexPath& indexPath, ScrollPosition position, bool animated) {
    // Reads the layout and not the cells, so items that have no view yet can be scrolled to as
    // well.
    auto attributes = layoutAttributesForItem(indexPath);
    if (!attributes) {
        return;
    }
    const CGRect item = attributes->frame;
    const CGSize size = bounds().size;
    CGPoint offset = contentOffset();
    // One axis changes and the other keeps its offset. With a height of 600, an item whose middle
    // is at 500 is centred at offset 200, and one ending at 900 meets the bottom at offset 300.
    switch (position) {
        case ScrollPosition::top:
            offset.y = item.minY();
            break;
        case ScrollPosition::centeredVertically:
            offset.y = item.midY() - size.height / 2;
            break;
        case ScrollPosition::bottom:
            offset.y = item.maxY() - size.height;
            break;
        case ScrollPosition::left:
            offset.x = item.minX();
            break;
        case ScrollPosition::centeredHorizontally:
            offset.x = item.midX() - size.width / 2;
            break;
        case ScrollPosition::right:
            offset.x = item.maxX() - size.width;
            break;
        case ScrollPosition::none:
            break;
    }
    // Paging only snaps a user's drag; scrolling in code goes where it is told, within the content.
    const bool paging = isPagingEnabled();
    setPagingEnabled(false);
    const CGPoint target = restingOffset(offset);
    // Restored before the offset is set, so whatever the scroll sets off finds the caller's
    // setting.
    setPagingEnabled(paging);
    setContentOffset(target, animated);
}

// Selection.

void UICollectionView::selectItem(std::optional<IndexPath> indexPath, bool animated,
                                  ScrollPosition position) {
    // No index path means clear the selection, even where several items may be selected. The loop
    // walks a copy because deselectItem erases from the set. The delegate is not told of changes
    // made here; tapItem does that for the user's taps.
    if (!allowsMultipleSelection_ || !indexPath) {
        for (const IndexPath& path : std::set(selected_)) {
            deselectItem(path, false);
        }
    }
    if (!indexPath || indexPath->item() < 0 || indexPath->item() >= numberOfItems(indexPath->section)) {
        return;
    }
    selected_.insert(*indexPath);
    // An item without a cell is just recorded, and tile marks its cell when it comes into view.
    if (auto cell = cellForItem(*indexPath)) {
        cell->setSelected(true);
    }
    if (position != ScrollPosition::none) {
        scrollToItem(*indexPath, position, animated);
    }
}

void UICollectionView::deselectItem(const IndexPath& indexPath, bool) {
    selected_.erase(indexPath);
    if (auto cell = cellForItem(indexPath)) {
        cell->setSelected(false);
    }
}

std::vector<IndexPath> UICollectionView::indexPathsForSelectedItems() const {
    return std::vector<IndexPath>(selected_.begin(), selected_.end());
}

bool UICollectionView::tapItem(const IndexPath& indexPath) {
    if (!allowsSelection_ || indexPath.item() < 0 || indexPath.item() >= numberOfItems(indexPath.section)) {
        return false;
    }
    // The delegate's callbacks may drop the last outside reference to this view; this one keeps it
    // alive to the end. It needs the view to be owned by a shared pointer.
    const auto keep = std::static_pointer_cast<UICollectionView>(shared_from_this());
    auto d = delegate();
    if (d && !d->collectionViewShouldSelectItemAt(*this, indexPath)) {
        return false;
    }
    // Done here and not left to selectItem, because the delegate must hear of each item that loses
    // its selection. Tapping B while A is selected asks whether B may be selected, then reports A
    // deselected, then B selected.
    if (!allowsMultipleSelection_) {
        for (const IndexPath& path : std::set(selected_)) {
            if (path != indexPath) {
                deselectItem(path, false);
                if (d) {
                    d->collectionViewDidDeselectItemAt(*this, path);
                }
            }
        }
    }
    selectItem(indexPath, false, ScrollPosition::none);
    if (d) {
        d->collectionViewDidSelectItemAt(*this, indexPath);
    }
    return true;
}

void UICollectionView::touchesEnded(const UITouches& touches, const UIEvent* event) {
    // The cell the touch landed in, through the responder chain that brought it here.
    for (UIView* view = touches.size() == 1 ? touches.front()->view() : nullptr; view != nullptr;
         view = view->superview()) {
        // The touch may have landed in a subview of the cell, such as a label, so the walk goes up
        // to a cell that is a direct child of this view. With more than one touch there is no
        // start view and the scroll view handles the event.
        if (dynamic_cast<UICollectionViewCell*>(view) != nullptr && view->superview() == this) {
            for (const auto& [path, cell] : visibleCells_) {
                if (cell.get() == view) {
                    tapItem(path);
                    // Stops at the match, since the callbacks run by tapItem may have changed the
                    // map being walked.
                    break;
                }
            }
            return;
        }
    }
    UIScrollView::touchesEnded(touches, event);
}

}  // namespace vyn
