#pragma once

#include <memory>
#include <optional>

#include "uikit/UIBlurEffect.hpp"
#include "uikit/UIView.hpp"

namespace vyn {

// A view that applies an effect to what lies behind it: a blur of it, washed with the style's tint. Content
// goes into its content view, which is drawn over the effect.
class UIVisualEffectView : public UIView {
public:
    explicit UIVisualEffectView(std::optional<UIBlurEffect> effect = std::nullopt);

    const std::optional<UIBlurEffect>& effect() const { return effect_; }
    void setEffect(std::optional<UIBlurEffect> effect);
    UIView& contentView() const { return *contentView_; }

    void layoutSubviews() override;
    void draw(const CGRect& rect) override;

private:
    std::optional<UIBlurEffect> effect_;
    std::shared_ptr<UIView> contentView_ = std::make_shared<UIView>();
};

}  // namespace vyn
