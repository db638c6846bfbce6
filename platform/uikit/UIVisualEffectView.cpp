#include "uikit/UIVisualEffectView.hpp"

namespace vyn {

UIVisualEffectView::UIVisualEffectView(std::optional<UIBlurEffect> effect) : effect_(effect) {
    addSubview(contentView_);
}

void UIVisualEffectView::setEffect(std::optional<UIBlurEffect> effect) {
    effect_ = effect;
    setNeedsDisplay();
}

void UIVisualEffectView::layoutSubviews() {
    contentView_->setFrame(bounds());
}

}  // namespace vyn
