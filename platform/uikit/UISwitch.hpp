#pragma once

#include <optional>

#include "uikit/UIControl.hpp"

namespace vyn {

// An on/off control, 51 x 31 points. A tap toggles it and sends valueChanged; setting it in code sends
// nothing.
class UISwitch : public UIControl {
public:
    explicit UISwitch(const CGRect& frame = CGRect::zero());

    bool isOn() const { return on_; }
    void setOn(bool on, bool animated = false);
    std::optional<UIColor> onTintColor() const { return onTintColor_; }
    void setOnTintColor(std::optional<UIColor> color) { onTintColor_ = color; }
    std::optional<UIColor> thumbTintColor() const { return thumbTintColor_; }
    void setThumbTintColor(std::optional<UIColor> color) { thumbTintColor_ = color; }

    CGSize intrinsicContentSize() const override { return {51, 31}; }
    // A rounded track (the on tint, green by default, while on; light grey while off) under a white thumb
    // at the end of the state.
    void draw(const CGRect& rect) override;
    void touchesEnded(const UITouches& touches, const UIEvent* event) override;

private:
    bool on_ = false;
    std::optional<UIColor> onTintColor_;
    std::optional<UIColor> thumbTintColor_;
};

}  // namespace vyn
