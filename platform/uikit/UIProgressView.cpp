#include "uikit/UIProgressView.hpp"

#include <algorithm>

namespace vyn {

namespace {
CGFloat heightOf(UIProgressView::Style style) {
    return style == UIProgressView::Style::bar ? 2.5 : 2;
}
}  // namespace

UIProgressView::UIProgressView(const CGRect& frame) : UIView(frame) {
    addSubview(track_);
    addSubview(fill_);
    setTrackTintColor(std::nullopt);
    setProgressTintColor(std::nullopt);
}

UIProgressView::UIProgressView(Style style) : UIProgressView(CGRect(0, 0, 0, heightOf(style))) {
    style_ = style;
    setTrackTintColor(trackTint_);
}

void UIProgressView::setProgress(float progress, bool animated) {
    progress_ = std::clamp(progress, 0.0f, 1.0f);
    if (animated) {
        UIView::animate(0.25, [this] { layoutSubviews(); });
    } else {
        setNeedsLayout();
    }
}

// Without tints of their own the bar takes the view's tint; the default style has a light grey track, the
// bar style none, so that what lies behind (its own background colour too) shows through.
void UIProgressView::setProgressTintColor(std::optional<UIColor> color) {
    progressTint_ = color;
    fill_->setBackgroundColor(color.value_or(tintColor()));
}

void UIProgressView::setTrackTintColor(std::optional<UIColor> color) {
    trackTint_ = color;
    const UIColor standard = style_ == Style::bar ? UIColor::clear() : UIColor(0.5, 0.3);
    track_->setBackgroundColor(color.value_or(standard));
}

void UIProgressView::setProgressImage(std::shared_ptr<UIImage> image) {
    progressImage_ = image;
    fill_->setImage(std::move(image));
}

void UIProgressView::setTrackImage(std::shared_ptr<UIImage> image) {
    trackImage_ = image;
    track_->setImage(std::move(image));
}

CGSize UIProgressView::intrinsicContentSize() const {
    return {noIntrinsicMetric, heightOf(style_)};
}

void UIProgressView::layoutSubviews() {
    const CGRect b = bounds();
    track_->setFrame(b);
    fill_->setFrame(CGRect(b.origin.x, b.origin.y, b.size.width * progress_, b.size.height));
}

}  // namespace vyn
