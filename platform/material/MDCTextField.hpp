#pragma once

#include <memory>
#include <optional>
#include <string>

#include "uikit/UILabel.hpp"
#include "uikit/UITextField.hpp"

namespace vyn {

// A text field a Material text-input controller draws: a placeholder label that sits inside the field while
// it is idle and empty and floats above the text while it is edited or holds text, an outline (outlined
// style, broken where the floating placeholder sits on it) or a filled background with an underline (filled
// style) in the colour of its state around the input area (the top kInputHeight points), the typed text
// inset within that area, and a label below it for a helper or an error text. The controller decides the
// looks (`appearance`); the field applies them whenever its state changes. Main thread only.
class MDCTextField : public UITextField {
public:
    // What a controller asks the field to look like.
    struct Appearance {
        enum class Style { plain, outlined, filled };

        Style style = Style::plain;
        std::optional<std::string> placeholderText;
        UIFont inlinePlaceholderFont = UIFont::systemFont(16);
        UIColor inlinePlaceholderColor{0, 0, 0, 0.54};
        UIColor floatingPlaceholderActiveColor{0.13, 0.59, 0.95};
        UIColor normalColor{0, 0, 0, 0.38};
        UIColor activeColor{0.13, 0.59, 0.95};
        UIColor errorColor{0.69, 0, 0.13};
        std::optional<std::string> helperText;
        std::optional<std::string> errorText;
        UIColor leadingUnderlineLabelTextColor{0, 0, 0, 0.54};
    };
    enum class State { normal, active, error };

    static constexpr CGFloat kInputHeight = 56;
    static constexpr CGFloat kUnderlineLabelHeight = 20;
    static constexpr CGFloat kFloatingScale = 0.75;

    explicit MDCTextField(const CGRect& frame = CGRect::zero());

    const std::optional<UIColor>& cursorColor() const { return cursorColor_; }
    void setCursorColor(std::optional<UIColor> color) { cursorColor_ = color; }
    // The view at the trailing end of the field (the right in left-to-right text).
    const std::shared_ptr<UIView>& trailingView() const { return rightView(); }
    void setTrailingView(std::shared_ptr<UIView> view) { setRightView(std::move(view)); }
    ViewMode trailingViewMode() const { return rightViewMode(); }
    void setTrailingViewMode(ViewMode mode) { setRightViewMode(mode); }

    // Also re-floats the placeholder, which the field's own setText would leave until the next edit.
    void setText(std::optional<std::string> text);

    const Appearance& appearance() const { return appearance_; }
    void setAppearance(Appearance appearance);

    // Error when an error text is set, active while edited, normal otherwise.
    State inputState() const;
    bool isPlaceholderFloating() const { return isEditing() || hasText(); }
    // The colour of the outline or underline in the current state.
    UIColor borderColor() const;

    const std::shared_ptr<UILabel>& placeholderLabel() const { return placeholderLabel_; }
    // Shows the error text, else the helper text; hidden without either.
    const std::shared_ptr<UILabel>& leadingUnderlineLabel() const { return leadingUnderlineLabel_; }
    // The filled style's line under the input.
    const std::shared_ptr<UIView>& underline() const { return underline_; }

    CGSize intrinsicContentSize() const override;
    void layoutSubviews() override;
    void draw(const CGRect& rect) override;

    // Within the input area, inset from its ends and clear of the side views.
    CGRect textRect(const CGRect& bounds) const override;
    CGRect leftViewRect(const CGRect& bounds) const override;
    CGRect rightViewRect(const CGRect& bounds) const override;
    // The width of the outline or underline in the current state.
    CGFloat borderWidth() const;

private:
    // Restyles the labels and underline for the current state and text.
    void applyLook();
    // The outline around the input area, with a gap under the floating placeholder.
    void drawOutline(CGContext& context) const;

    Appearance appearance_;
    std::optional<UIColor> cursorColor_;
    std::shared_ptr<UILabel> placeholderLabel_ = std::make_shared<UILabel>();
    std::shared_ptr<UILabel> leadingUnderlineLabel_ = std::make_shared<UILabel>();
    std::shared_ptr<UIView> underline_ = std::make_shared<UIView>();
};

}  // namespace vyn
