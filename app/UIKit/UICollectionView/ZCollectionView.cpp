/*
 * Hands the frame and layout to the platform's collection view, then applies its fixed look once,
 * during construction: both scroll indicators off, background white.
 */
#include "UIKit/UICollectionView/ZCollectionView.hpp"

#include "UIKit/Color/ZBackgroundColor.hpp"

namespace vyn {

ZCollectionView::ZCollectionView(const CGRect& frame, std::shared_ptr<UICollectionViewLayout> layout)
    : UICollectionView(frame, std::move(layout)) {
    config();
}

void ZCollectionView::config() {
    setShowsVerticalScrollIndicator(false);
    setShowsHorizontalScrollIndicator(false);
    setBackgroundColor(ZBackgroundColor::white());
}

}  // namespace vyn
