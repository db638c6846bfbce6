#include "material/MDCTextField.hpp"

namespace vyn {

namespace {

// Where text starts inside the field, per style.
CGFloat inset(MDCTextField::Appearance::Style style) {
    return style == MDCTextField::Appearance::Style::filled ? 12 : 16;
}

// The filled style's background: a light wash of the text colour.
constexpr UIColor kFilledBackground{0, 0, 0, 0.04};
constexpr CGFloat kOutlineCornerRadius = 4;

// Restyling runs inside layout: touching a label or a frame that already looks right would ask for another
// layout pass, and another, so only what differs is set.
void restyle(UILabel& label, const std::optional<std::string>& text, const UIFont& font, const UIColor& color,
             const CGRect& frame) {
    label.setHidden(!text);
    if (label.font() != font) {
        label.setFont(font);
    }
    if (label.textColor() != color) {
        label.setTextColor(color);
    }
    if (label.text() != text) {
        label.setText(text);
    }
    if (label.frame() != frame) {
        label.setFrame(frame);
    }
}

}  // namespace

MDCTextField::MDCTextField(const CGRect& frame) : UITextField(frame) {
    addSubview(placeholderLabel_);
    addSubview(leadingUnderlineLabel_);
    addSubview(underline_);
    addAction([this](UIControl&) { applyLook(); }, Event::allEditingEvents);
    applyLook();
}

void MDCTextField::setText(std::optional<std::string> text) {
    UITextField::setText(std::move(text));
    applyLook();
}

void MDCTextField::setAppearance(Appearance appearance) {
    const bool underlineChanged = appearance.errorText.has_value() != appearance_.errorText.has_value() ||
                                  appearance.helperText.has_value() != appearance_.helperText.has_value();
    appearance_ = std::move(appearance);
    if (underlineChanged) {
        invalidateIntrinsicContentSize();
    }
    applyLook();
}

MDCTextField::State MDCTextField::inputState() const {
    if (appearance_.errorText) {
        return State::error;
    }
    return isEditing() ? State::active : State::normal;
}

UIColor MDCTextField::borderColor() const {
    switch (inputState()) {
        case State::error:
            return appearance_.errorColor;
        case State::active:
            return appearance_.activeColor;
        case State::normal:
            break;
    }
    return appearance_.normalColor;
}

CGSize MDCTextField::intrinsicContentSize() const {
    const bool underlineText = appearance_.errorText || appearance_.helperText;
    return {noIntrinsicMetric, kInputHeight + (underlineText ? kUnderlineLabelHeight : 0)};
}

void MDCTextField::layoutSubviews() {
    UITextField::layoutSubviews();
    applyLook();
}

void MDCTextField::applyLook() {
    using Style = Appearance::Style;
    const Style style = appearance_.style;
    const State state = inputState();
    const CGFloat width = bounds().size.width;
    const CGFloat left = inset(style);
    const CGFloat stroke = state == State::normal ? 1 : 2;

    // Pass 1: outline or fill and underline.
    layer()->setBorderWidth(style == Style::outlined ? stroke : 0);
    layer()->setBorderColor(style == Style::outlined ? std::optional(borderColor().cgColor()) : std::nullopt);
    layer()->setCornerRadius(style == Style::plain ? 0 : kOutlineCornerRadius);
    const auto background = style == Style::filled ? std::optional(kFilledBackground) : std::nullopt;
    if (backgroundColor() != background) {
        setBackgroundColor(background);
    }
    underline_->setHidden(style != Style::filled);
    if (underline_->backgroundColor() != borderColor()) {
        underline_->setBackgroundColor(borderColor());
    }
    if (const CGRect line(0, kInputHeight - stroke, width, stroke); underline_->frame() != line) {
        underline_->setFrame(line);
    }

    // Pass 2: the placeholder, inside the idle empty field or floated above the text.
    const UIFont& inlineFont = appearance_.inlinePlaceholderFont;
    if (isPlaceholderFloating()) {
        const UIFont floating = inlineFont.withSize(inlineFont.pointSize() * kFloatingScale);
        const UIColor colour = state == State::error    ? appearance_.errorColor
                               : state == State::active ? appearance_.floatingPlaceholderActiveColor
                                                        : appearance_.inlinePlaceholderColor;
        // Outlined: on the outline itself; filled: at the top of the fill.
        const CGFloat top = style == Style::outlined ? -floating.lineHeight() / 2 : 6;
        restyle(*placeholderLabel_, appearance_.placeholderText, floating, colour,
                CGRect(left, top, width - 2 * left, floating.lineHeight()));
    } else {
        restyle(*placeholderLabel_, appearance_.placeholderText, inlineFont,
                appearance_.inlinePlaceholderColor,
                CGRect(left, (kInputHeight - inlineFont.lineHeight()) / 2, width - 2 * left,
                       inlineFont.lineHeight()));
    }

    // Pass 3: the helper or error text below the field.
    const auto& underlineText = appearance_.errorText ? appearance_.errorText : appearance_.helperText;
    restyle(*leadingUnderlineLabel_, underlineText, font().withSize(font().pointSize() * kFloatingScale),
            state == State::error ? appearance_.errorColor : appearance_.leadingUnderlineLabelTextColor,
            CGRect(left, kInputHeight + 4, width - 2 * left, kUnderlineLabelHeight - 4));
}

}  // namespace vyn
