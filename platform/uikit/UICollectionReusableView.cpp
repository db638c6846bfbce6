/*
 * Copies the frame, hidden flag and alpha of layout attributes onto a view.
 */
#include "uikit/UICollectionReusableView.hpp"

namespace vyn {

void UICollectionReusableView::apply(const UICollectionViewLayoutAttributes& attributes) {
    setFrame(attributes.frame);
    setHidden(attributes.isHidden);
    setAlpha(attributes.alpha);
}

}  // namespace vyn
