#pragma once

#include <optional>

#include "uikit/UIView.hpp"

namespace vyn {

// A spinner. While stopped it hides itself when `hidesWhenStopped` (the default).
class UIActivityIndicatorView : public UIView {
public:
    enum class Style { medium, large };

    explicit UIActivityIndicatorView(Style style = Style::medium);

    Style style() const { return style_; }
    void setStyle(Style style);
    std::optional<UIColor> color() const { return color_; }
    void setColor(std::optional<UIColor> color) { color_ = color; }
    bool hidesWhenStopped() const { return hidesWhenStopped_; }
    void setHidesWhenStopped(bool hides);
    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return animating_; }

    CGSize intrinsicContentSize() const override;
    // Eight spokes round the centre in the colour (grey by default), fading from the leading one.
    void draw(const CGRect& rect) override;

private:
    Style style_;
    std::optional<UIColor> color_;
    bool hidesWhenStopped_ = true;
    bool animating_ = false;
};

}  // namespace vyn
