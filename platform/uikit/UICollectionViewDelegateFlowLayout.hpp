/*
 * Lets a collection view's delegate answer a flow layout's questions about sizes and spacing, per
 * item or per section. UICollectionViewFlowLayout::prepare finds this interface by a dynamic cast
 * of the delegate. Each default reads the matching property of the layout passed in, so an
 * override replaces one measure and leaves the others alone. A changed answer shows once the
 * layout prepares again.
 */
#pragma once

#include "coregraphics/CGSize.hpp"
#include "uikit/UICollectionViewDelegate.hpp"
#include "uikit/UIEdgeInsets.hpp"

namespace vyn {

class UICollectionViewFlowLayout;

// A collection delegate that sizes and spaces a flow layout's items; by default the layout's own values.
class UICollectionViewDelegateFlowLayout : public UICollectionViewDelegate {
public:
    // Asked for each item on every prepare, so a slow override costs time in proportion to the
    // item count.
    virtual CGSize collectionViewSizeForItemAt(UICollectionView&, UICollectionViewFlowLayout& layout,
                                               const IndexPath& indexPath);
    virtual UIEdgeInsets collectionViewInsetForSectionAt(UICollectionView&,
                                                         UICollectionViewFlowLayout& layout, int section);
    virtual CGFloat collectionViewMinimumLineSpacingForSectionAt(UICollectionView&,
                                                                 UICollectionViewFlowLayout& layout,
                                                                 int section);
    virtual CGFloat collectionViewMinimumInteritemSpacingForSectionAt(UICollectionView&,
                                                                      UICollectionViewFlowLayout& layout,
                                                                      int section);
    // A size of zero or less along the scrolling axis means no header; the size across it is
    // replaced by the collection's full extent.
    virtual CGSize collectionViewReferenceSizeForHeaderInSection(UICollectionView&,
                                                                 UICollectionViewFlowLayout& layout,
                                                                 int section);
    virtual CGSize collectionViewReferenceSizeForFooterInSection(UICollectionView&,
                                                                 UICollectionViewFlowLayout& layout,
                                                                 int section);
};

}  // namespace vyn
