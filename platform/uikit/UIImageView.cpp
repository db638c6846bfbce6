#include "uikit/UIImageView.hpp"

namespace vyn {

UIImageView::UIImageView(const CGRect& frame) : UIView(frame) {
    setUserInteractionEnabled(false);
}

UIImageView::UIImageView(std::shared_ptr<UIImage> image)
    : UIImageView(CGRect(CGPoint{}, image != nullptr ? image->size() : CGSize{})) {
    setImage(std::move(image));
}

void UIImageView::setImage(std::shared_ptr<UIImage> image) {
    if (image_ == image) {
        return;
    }
    const CGSize before = intrinsicContentSize();
    image_ = std::move(image);
    // Another image of the same size changes nothing for layout: a view that repaints its image in every
    // layout pass must not ask for another pass.
    if (intrinsicContentSize() != before) {
        invalidateIntrinsicContentSize();
    }
    setNeedsDisplay();
}

bool UIImageView::isAnimating() const {
    return animating_ || (image_ != nullptr && !image_->images().empty());
}

CGSize UIImageView::intrinsicContentSize() const {
    if (image_ == nullptr) {
        return {noIntrinsicMetric, noIntrinsicMetric};
    }
    return image_->size();
}

}  // namespace vyn
