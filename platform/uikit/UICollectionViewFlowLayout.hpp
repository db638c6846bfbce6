#pragma once

#include <vector>

#include "uikit/UICollectionViewLayout.hpp"
#include "uikit/UIEdgeInsets.hpp"

namespace vyn {

// Lays items out in lines: across the collection and wrapping downwards when it scrolls vertically, down
// the collection and wrapping to the right when it scrolls horizontally. Each section has its header,
// inset items and footer. Sizes and spacings come from the collection's delegate when it is a flow-layout
// delegate, else from these properties.
class UICollectionViewFlowLayout : public UICollectionViewLayout {
public:
    enum class ScrollDirection { vertical, horizontal };

    ScrollDirection scrollDirection = ScrollDirection::vertical;
    CGSize itemSize{50, 50};
    CGSize estimatedItemSize{0, 0};
    CGFloat minimumLineSpacing = 10;
    CGFloat minimumInteritemSpacing = 10;
    UIEdgeInsets sectionInset;
    CGSize headerReferenceSize{0, 0};
    CGSize footerReferenceSize{0, 0};

    void prepare() override;
    CGSize collectionViewContentSize() const override { return contentSize_; }
    std::vector<UICollectionViewLayoutAttributes> layoutAttributesForElements(
        const CGRect& rect) const override;
    std::optional<UICollectionViewLayoutAttributes> layoutAttributesForItem(
        const IndexPath& indexPath) const override;
    std::optional<UICollectionViewLayoutAttributes> layoutAttributesForSupplementaryView(
        const std::string& kind, const IndexPath& indexPath) const override;

private:
    std::vector<UICollectionViewLayoutAttributes> items_;
    std::vector<UICollectionViewLayoutAttributes> supplementary_;
    CGSize contentSize_;
};

}  // namespace vyn
