/*
 * Gives a cell its content view at the cell's own size and clears its state for reuse.
 */
#include "uikit/UICollectionViewCell.hpp"

namespace vyn {

UICollectionViewCell::UICollectionViewCell(const CGRect& frame)
    : UICollectionReusableView(frame), contentView_(std::make_shared<UIView>(CGRect(CGPoint{}, frame.size))) {
    addSubview(contentView_);
}

void UICollectionViewCell::prepareForReuse() {
    // Written straight to the fields, so overrides of setSelected and setHighlighted do not run
    // here.
    selected_ = false;
    highlighted_ = false;
}

}  // namespace vyn
