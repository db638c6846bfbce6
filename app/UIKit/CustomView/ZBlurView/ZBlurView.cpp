/*
 * Turns a style into one child view that fills the backdrop, then switches that child on and off.
 * Both constructors end in initialize, which records the child in contentView_ together with the
 * value that show must apply. The dimming is switched through its alpha, the blur by setting or
 * removing its effect.
 */
#include "UIKit/CustomView/ZBlurView/ZBlurView.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"

namespace vyn {

namespace {

std::shared_ptr<UIView> makeDimmingView() {
    auto view = std::make_shared<UIView>();
    view->setAlpha(0);
    // The 50 % sits in the colour, so the view's alpha acts as a plain switch: 1 gives half-black,
    // 0 gives nothing.
    view->setBackgroundColor(UIColor(0, 0.5));
    return view;
}

}  // namespace

ZBlurView::ZBlurView(std::shared_ptr<ZBackgroundViewStyle> style)
    : UIView(CGRect::zero()), style_(std::move(style)) {
    initialize();
}

ZBlurView::ZBlurView(const CGRect& frame) : UIView(frame), style_(ZBackgroundViewStyle::dimmed()) {
    initialize();
}

void ZBlurView::initialize() {
    std::shared_ptr<UIView> content;
    // The style is dereferenced here, so it must not be null.
    if (const auto* blur = std::get_if<ZBackgroundViewStyle::Blurred>(&style_->rawValue())) {
        auto effectView = std::make_shared<UIVisualEffectView>();
        contentView_ = Blur{effectView, UIBlurEffect{blur->style}};
        content = effectView;
    } else {
        const bool dimmed = std::holds_alternative<ZBackgroundViewStyle::Dimmed>(style_->rawValue());
        content = makeDimmingView();
        // For the style none the target alpha is 0, so show leaves it invisible without a case of
        // its own.
        contentView_ = Dim{content, dimmed ? CGFloat{1} : CGFloat{0}};
    }
    addSubview(content);
    setConstraintEqualTo(*content, *this, 0);
}

std::shared_ptr<UIView> ZBlurView::instance() const {
    if (!contentView_) {
        return nullptr;
    }
    return std::visit([](const auto& content) -> std::shared_ptr<UIView> { return content.view; },
                      *contentView_);
}

void ZBlurView::show() {
    if (!contentView_) {
        return;
    }
    if (const auto* dim = std::get_if<Dim>(&*contentView_)) {
        dim->view->setAlpha(dim->alpha);
    } else if (const auto* blur = std::get_if<Blur>(&*contentView_)) {
        blur->view->setEffect(blur->effect);
    }
}

void ZBlurView::hide() {
    if (!contentView_) {
        return;
    }
    if (const auto* dim = std::get_if<Dim>(&*contentView_)) {
        dim->view->setAlpha(0);
    } else if (const auto* blur = std::get_if<Blur>(&*contentView_)) {
        // Only the view loses its effect; the copy in contentView_ stays for the next show.
        blur->view->setEffect(std::nullopt);
    }
}

}  // namespace vyn
