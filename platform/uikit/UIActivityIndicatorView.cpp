#include "uikit/UIActivityIndicatorView.hpp"

namespace vyn {

UIActivityIndicatorView::UIActivityIndicatorView(Style style) : UIView(CGRect::zero()), style_(style) {
    const CGSize size = intrinsicContentSize();
    setFrame(CGRect(0, 0, size.width, size.height));
    setHidden(true);
}

void UIActivityIndicatorView::setStyle(Style style) {
    style_ = style;
    invalidateIntrinsicContentSize();
}

void UIActivityIndicatorView::setHidesWhenStopped(bool hides) {
    hidesWhenStopped_ = hides;
    setHidden(hides && !animating_);
}

void UIActivityIndicatorView::startAnimating() {
    animating_ = true;
    setHidden(false);
}

void UIActivityIndicatorView::stopAnimating() {
    animating_ = false;
    if (hidesWhenStopped_) {
        setHidden(true);
    }
}

CGSize UIActivityIndicatorView::intrinsicContentSize() const {
    return style_ == Style::large ? CGSize{37, 37} : CGSize{20, 20};
}

}  // namespace vyn
