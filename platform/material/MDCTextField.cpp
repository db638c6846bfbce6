/*
 * Derives a text field's look from its stored appearance, whether it is being edited and whether
 * it holds text. Construction, new text, a new appearance, editing events and layout all lead to
 * applyLook, which places the labels and underline and requests a redraw. Drawing then paints the
 * outline or fill, reading the placeholder frame that applyLook set to find where the outline must
 * break. The input area keeps a fixed height at the top, so a helper or error text adds height
 * below without moving the input.
 */
#include "material/MDCTextField.hpp"

#include <algorithm>

#include "uikit/UIGraphics.hpp"

namespace vyn {

namespace {

// Where text starts inside the field, per style.
CGFloat inset(MDCTextField::Appearance::Style style) {
    // Plain shares the outlined value, which applyLook uses for its labels; the rect methods leave
    // plain to the base class.
    return style == MDCTextField::Appearance::Style::filled ? 12 : 16;
}

// The filled style's background: a light wash of the text colour.
constexpr UIColor kFilledBackground{0, 0, 0, 0.04};
constexpr CGFloat kOutlineCornerRadius = 4;
// Room between the outline's gap and the floating placeholder's text, and between text and side views.
constexpr CGFloat kGapMargin = 4;
constexpr CGFloat kSideViewSpacing = 8;
// In the filled style the text sits below the floating placeholder.
constexpr CGFloat kFilledTextTop = 20;
constexpr CGFloat kFilledTextBottom = 4;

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
    // Editing events can change both isEditing() and hasText(), which decide the state and whether
    // the placeholder floats.
    addAction([this](UIControl&) { applyLook(); }, Event::allEditingEvents);
    applyLook();
}

void MDCTextField::setText(std::optional<std::string> text) {
    // The base must hold the new text first, because applyLook asks hasText() where the
    // placeholder belongs.
    UITextField::setText(std::move(text));
    applyLook();
}

void MDCTextField::setAppearance(Appearance appearance) {
    // Compared before the old appearance is overwritten. Only the presence of a text affects the
    // height, so swapping one error message for another needs no new size.
    const bool underlineChanged = appearance.errorText.has_value() != appearance_.errorText.has_value() ||
                                  appearance.helperText.has_value() != appearance_.helperText.has_value();
    appearance_ = std::move(appearance);
    if (underlineChanged) {
        invalidateIntrinsicContentSize();
    }
    applyLook();
}

MDCTextField::State MDCTextField::inputState() const {
    // An error outranks editing, so a field being edited keeps its error colour. Presence is what
    // counts: an empty error string is still an error.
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
    // 56 points without a text below, 76 with one; helper and error share a single line, so having
    // both adds nothing more.
    return {noIntrinsicMetric, kInputHeight + (underlineText ? kUnderlineLabelHeight : 0)};
}

void MDCTextField::layoutSubviews() {
    UITextField::layoutSubviews();
    // The labels and underline take their widths from the bounds, so they are placed again on each
    // layout.
    applyLook();
}

CGFloat MDCTextField::borderWidth() const {
    return inputState() == State::normal ? 1 : 2;
}

CGRect MDCTextField::leftViewRect(const CGRect& bounds) const {
    // The base gets only the input area's height, which keeps the strip for the helper text out of
    // the side view's placement.
    const CGRect own =
        UITextField::leftViewRect(CGRect(bounds.minX(), bounds.minY(), bounds.size.width, kInputHeight));
    return appearance_.style == Appearance::Style::plain ? own : own.offsetBy(inset(appearance_.style), 0);
}

CGRect MDCTextField::rightViewRect(const CGRect& bounds) const {
    const CGRect own =
        UITextField::rightViewRect(CGRect(bounds.minX(), bounds.minY(), bounds.size.width, kInputHeight));
    return appearance_.style == Appearance::Style::plain ? own : own.offsetBy(-inset(appearance_.style), 0);
}

// A filled field 300 points wide without side views gets x from 12 to 288 and y from 20 to 52, a
// rectangle of 276 by 32.
CGRect MDCTextField::textRect(const CGRect& bounds) const {
    using Style = Appearance::Style;
    const Style style = appearance_.style;
    if (style == Style::plain) {
        return UITextField::textRect(bounds);
    }
    CGFloat left = bounds.minX() + inset(style);
    CGFloat right = bounds.maxX() - inset(style);
    if (showsLeftView()) {
        // Replaces the inset rather than adding to it, since the side view's rectangle is already
        // shifted by that inset.
        left = leftViewRect(bounds).maxX() + kSideViewSpacing;
    }
    if (showsRightView()) {
        right = rightViewRect(bounds).minX() - kSideViewSpacing;
    }
    const CGFloat top = bounds.minY() + (style == Style::filled ? kFilledTextTop : 0);
    const CGFloat bottom = bounds.minY() + kInputHeight - (style == Style::filled ? kFilledTextBottom : 0);
    // In a field too narrow for its side views, right can fall left of left; the width then stops
    // at 0.
    return CGRect(left, top, std::max<CGFloat>(right - left, 0), bottom - top);
}

void MDCTextField::drawOutline(CGContext& context) const {
    const CGFloat stroke = borderWidth();
    // A stroke is centred on its path, so moving the path in by half the width keeps the whole
    // line inside the input area: a 2-point line runs 1 point in.
    const CGRect input = CGRect(0, 0, bounds().size.width, kInputHeight).insetBy(stroke / 2, stroke / 2);
    context.saveGState();
    if (isPlaceholderFloating() && !placeholderLabel_->isHidden()) {
        // Everything but the stretch of the top edge under the placeholder's text.
        const CGRect label = placeholderLabel_->frame();
        // The label's frame spans the field between the insets, so the gap follows the text's own
        // width, capped at the frame when the text is too long.
        const CGFloat textWidth = std::min(placeholderLabel_->intrinsicContentSize().width, label.size.width);
        // Under the even-odd rule the inner rectangle, enclosed twice, becomes a hole in the clip.
        // The outer one reaches a label's height above the field because the hole does too; any
        // part of the hole outside it would count as paintable. With the label at x = 16 and text
        // 60 wide, the hole runs from 12 to 80.
        CGPath outside = CGPath::rect(bounds().insetBy(-stroke, -label.size.height));
        outside.addRect(CGRect(label.minX() - kGapMargin, -label.size.height, textWidth + 2 * kGapMargin,
                               2 * label.size.height));
        context.beginPath();
        context.addPath(outside);
        context.clip(CGPathFillRule::evenOdd);
    }
    context.beginPath();
    context.addPath(CGPath::roundedRect(input, kOutlineCornerRadius));
    context.setStrokeColor(borderColor().cgColor());
    context.setLineWidth(stroke);
    context.strokePath();
    // Drops the clip, so the text drawn afterwards is not cut by the gap.
    context.restoreGState();
}

void MDCTextField::draw(const CGRect& rect) {
    if (const auto context = UIGraphicsGetCurrentContext()) {
        if (appearance_.style == Appearance::Style::outlined) {
            drawOutline(*context);
        } else if (appearance_.style == Appearance::Style::filled) {
            // Rounded at the top only: the underline closes it at the bottom.
            context->beginPath();
            context->addPath(CGPath::roundedRect(CGRect(0, 0, bounds().size.width, kInputHeight),
                                                 kOutlineCornerRadius, 0x3u));
            context->setFillColor(kFilledBackground.cgColor());
            context->fillPath();
        }
    }
    // Comes last so that what the base draws lands over the fill or outline.
    UITextField::draw(rect);
}

void MDCTextField::applyLook() {
    using Style = Appearance::Style;
    const Style style = appearance_.style;
    const State state = inputState();
    const CGFloat width = bounds().size.width;
    const CGFloat left = inset(style);
    const CGFloat stroke = borderWidth();

    // Pass 1: the underline of the filled style (draw paints the outline and the fill).
    setNeedsDisplay();
    underline_->setHidden(style != Style::filled);
    if (underline_->backgroundColor() != borderColor()) {
        underline_->setBackgroundColor(borderColor());
    }
    // The line grows upwards from the input area's bottom edge: 55 to 56 when normal, 54 to 56
    // when active or in error.
    if (const CGRect line(0, kInputHeight - stroke, width, stroke); underline_->frame() != line) {
        underline_->setFrame(line);
    }

    // Pass 2: the placeholder, inside the idle empty field or floated above the text.
    const UIFont& inlineFont = appearance_.inlinePlaceholderFont;
    if (isPlaceholderFloating()) {
        // The default 16-point font floats at 12 points.
        const UIFont floating = inlineFont.withSize(inlineFont.pointSize() * kFloatingScale);
        const UIColor colour = state == State::error    ? appearance_.errorColor
                               : state == State::active ? appearance_.floatingPlaceholderActiveColor
                                                        : appearance_.inlinePlaceholderColor;
        // Outlined: on the outline itself; filled: at the top of the fill.
        const CGFloat top = style == Style::outlined ? -floating.lineHeight() / 2 : 6;
        restyle(*placeholderLabel_, appearance_.placeholderText, floating, colour,
                CGRect(left, top, width - 2 * left, floating.lineHeight()));
    } else {
        // Centred in the input area rather than the bounds, so a helper text does not shift it; a
        // line height of 20 gives y = 18.
        restyle(*placeholderLabel_, appearance_.placeholderText, inlineFont,
                appearance_.inlinePlaceholderColor,
                CGRect(left, (kInputHeight - inlineFont.lineHeight()) / 2, width - 2 * left,
                       inlineFont.lineHeight()));
    }

    // Pass 3: the helper or error text below the field.
    const auto& underlineText = appearance_.errorText ? appearance_.errorText : appearance_.helperText;
    // The error text takes the helper's place. The label runs from 60 to 76, ending where the
    // intrinsic height does.
    restyle(*leadingUnderlineLabel_, underlineText, font().withSize(font().pointSize() * kFloatingScale),
            state == State::error ? appearance_.errorColor : appearance_.leadingUnderlineLabelTextColor,
            CGRect(left, kInputHeight + 4, width - 2 * left, kUnderlineLabelHeight - 4));
}

}  // namespace vyn
