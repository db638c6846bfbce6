#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/NSObject.hpp"
#include "uikit/UICollectionViewLayoutAttributes.hpp"

namespace vyn {

class UICollectionView;

// Decides where a collection view's cells and supplementary views go. The collection view asks it to
// prepare before reading it; `invalidateLayout` makes it prepare again at the next layout.
class UICollectionViewLayout : public NSObject {
public:
    UICollectionView* collectionView() const { return collectionView_; }

    virtual void prepare() {}
    virtual CGSize collectionViewContentSize() const { return CGSize::zero(); }
    virtual std::vector<UICollectionViewLayoutAttributes> layoutAttributesForElements(
        const CGRect& rect) const;
    virtual std::optional<UICollectionViewLayoutAttributes> layoutAttributesForItem(
        const IndexPath& indexPath) const;
    virtual std::optional<UICollectionViewLayoutAttributes> layoutAttributesForSupplementaryView(
        const std::string& kind, const IndexPath& indexPath) const;
    void invalidateLayout();
    bool isInvalidated() const { return invalidated_; }

private:
    friend class UICollectionView;
    void prepareIfNeeded();

    UICollectionView* collectionView_ = nullptr;
    bool invalidated_ = true;
};

}  // namespace vyn
