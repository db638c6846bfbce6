#pragma once

#include <memory>
#include <string>

#include "uikit/IndexPath.hpp"

namespace vyn {

class UICollectionReusableView;
class UICollectionView;
class UICollectionViewCell;

// Tells a collection view what it shows: sections, items, the cell of each item and supplementary views.
class UICollectionViewDataSource {
public:
    virtual ~UICollectionViewDataSource() = default;
    virtual int numberOfSections(UICollectionView&) { return 1; }
    virtual int collectionViewNumberOfItemsInSection(UICollectionView& collectionView, int section) = 0;
    virtual std::shared_ptr<UICollectionViewCell> collectionViewCellForItemAt(
        UICollectionView& collectionView, const IndexPath& indexPath) = 0;
    virtual std::shared_ptr<UICollectionReusableView> collectionViewViewForSupplementaryElementOfKind(
        UICollectionView&, const std::string& kind, const IndexPath&) {
        (void)kind;
        return nullptr;
    }
};

}  // namespace vyn
