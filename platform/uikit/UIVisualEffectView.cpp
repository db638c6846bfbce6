/*
 * Paints a blurred, tinted copy of whatever lies behind a view and keeps a content view stretched
 * over its bounds. Setting an effect only stores it and asks for a redraw; the radius and tint are
 * looked up from the style at each draw, so nothing derived from the style can go stale.
 */
#include "uikit/UIVisualEffectView.hpp"

#include "coregraphics/CGContext.hpp"
#include "uikit/UIGraphics.hpp"

namespace vyn {

namespace {

// How far each style blurs, in points, and the wash laid over the blur.
struct BlurLook {
    CGFloat radius;
    UIColor tint;
};

BlurLook lookOf(UIBlurEffect::Style style) {
    using Style = UIBlurEffect::Style;
    switch (style) {
        case Style::extraLight:
            return {20, UIColor(0.97, 0.8)};
        case Style::light:
            return {20, UIColor(1.0, 0.3)};
        case Style::dark:
            return {20, UIColor(0.11, 0.73)};
        case Style::prominent:
            return {20, UIColor(0.92, 0.8)};
        case Style::systemThinMaterial:
            return {15, UIColor(0.97, 0.6)};
        case Style::systemMaterial:
            return {15, UIColor(0.97, 0.8)};
        case Style::regular:
            // Regular leaves the switch and takes the return below, which also gives a value
            // outside the enumerators a defined look.
            break;
    }
    return {20, UIColor(0.97, 0.7)};
}

}  // namespace

UIVisualEffectView::UIVisualEffectView(std::optional<UIBlurEffect> effect) : effect_(effect) {
    addSubview(contentView_);
}

void UIVisualEffectView::setEffect(std::optional<UIBlurEffect> effect) {
    effect_ = effect;
    setNeedsDisplay();
}

void UIVisualEffectView::draw(const CGRect&) {
    const auto context = UIGraphicsGetCurrentContext();
    if (context == nullptr || !effect_) {
        return;
    }
    const BlurLook look = lookOf(effect_->style);
    // The blur has to come first: filling before it would blur the wash along with the backdrop.
    context->blurBackdrop(bounds(), look.radius);
    context->setFillColor(look.tint.cgColor());
    context->fill(bounds());
}

void UIVisualEffectView::layoutSubviews() {
    contentView_->setFrame(bounds());
}

}  // namespace vyn
