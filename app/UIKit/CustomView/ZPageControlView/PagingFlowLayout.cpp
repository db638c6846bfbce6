/*
 * Creates a new flow layout on each call, so collection views do not share one; item size is left
 * unset.
 */
#include "UIKit/CustomView/ZPageControlView/PagingFlowLayout.hpp"

namespace vyn {

std::shared_ptr<UICollectionViewFlowLayout> makePagingFlowLayout() {
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->scrollDirection = UICollectionViewFlowLayout::ScrollDirection::horizontal;
    layout->sectionInset = UIEdgeInsets{};
    // In a horizontal layout, line spacing is the gap between pages.
    layout->minimumLineSpacing = 0;
    layout->minimumInteritemSpacing = 0;
    return layout;
}

}  // namespace vyn
