/*
 * Supplies a base layout that places nothing, and the flag deciding when prepare runs:
 * invalidateLayout sets it and asks the collection view for a layout pass, prepareIfNeeded uses it
 * up.
 */
#include "uikit/UICollectionViewLayout.hpp"

#include "uikit/UICollectionView.hpp"

namespace vyn {

std::vector<UICollectionViewLayoutAttributes> UICollectionViewLayout::layoutAttributesForElements(
    const CGRect&) const {
    return {};
}

std::optional<UICollectionViewLayoutAttributes> UICollectionViewLayout::layoutAttributesForItem(
    const IndexPath&) const {
    return std::nullopt;
}

std::optional<UICollectionViewLayoutAttributes> UICollectionViewLayout::layoutAttributesForSupplementaryView(
    const std::string&, const IndexPath&) const {
    return std::nullopt;
}

void UICollectionViewLayout::invalidateLayout() {
    invalidated_ = true;
    if (collectionView_ != nullptr) {
        collectionView_->setNeedsLayout();
    }
}

void UICollectionViewLayout::prepareIfNeeded() {
    if (invalidated_) {
        // Cleared first, so that an invalidateLayout made during prepare is kept for the next
        // call.
        invalidated_ = false;
        prepare();
    }
}

}  // namespace vyn
