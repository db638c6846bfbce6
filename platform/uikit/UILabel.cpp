/*
 * Holds styled text, measures it for layout and draws it on the current context. Setters that can
 * change the measured size go through textDidChange, which asks for both layout and a repaint;
 * colour and alignment ask for a repaint only. Measuring goes through TextMeasurer and drawing
 * through PangoTextLayout, so both must be given the same text, fallback font and line limit to
 * agree.
 */
#include "uikit/UILabel.hpp"

#include <cmath>

#include "foundation/NSMutableAttributedString.hpp"
#include "uikit/TextMeasurer.hpp"
#include "uikit/UIGraphics.hpp"
#include "uikit/layout/PangoTextLayout.hpp"

namespace vyn {

UILabel::UILabel(const CGRect& frame) : UIView(frame) {
    setUserInteractionEnabled(false);
    // Labels hug their text a little harder than plain views, as on the platform.
    setContentHuggingPriority(251, Axis::horizontal);
    setContentHuggingPriority(251, Axis::vertical);
}

std::optional<std::string> UILabel::text() const {
    if (!attributedText_) {
        return std::nullopt;
    }
    return attributedText_->string();
}

void UILabel::setText(std::optional<std::string> text) {
    if (!text) {
        setAttributedText(std::nullopt);
        return;
    }
    // The label's font and colour are written into the text here; later changes to them reach it
    // through restyle.
    setAttributedText(NSAttributedString(*text, {{NSAttributedString::Keys::font, font_},
                                                 {NSAttributedString::Keys::foregroundColor, textColor_}}));
}

void UILabel::setAttributedText(std::optional<NSAttributedString> text) {
    if (attributedText_ == text) {
        return;
    }
    attributedText_ = std::move(text);
    textDidChange();
}

// Overwrites one attribute over the whole text, so different fonts or colours set on parts of it
// are lost. Without text there is nothing to restyle, but the setters have already stored the
// value for the next setText.
void UILabel::restyle(const std::string& key, AnyValue value) {
    if (!attributedText_ || attributedText_->empty()) {
        return;
    }
    NSMutableAttributedString restyled(*attributedText_);
    restyled.addAttribute(key, std::move(value), NSRange{0, restyled.length()});
    attributedText_ = restyled;
}

void UILabel::setFont(const UIFont& font) {
    font_ = font;
    restyle(NSAttributedString::Keys::font, font);
    textDidChange();
}

void UILabel::setTextColor(const UIColor& color) {
    textColor_ = color;
    restyle(NSAttributedString::Keys::foregroundColor, color);
    // Colour does not alter the measured size, so no layout is asked for.
    setNeedsDisplay();
}

void UILabel::setTextAlignment(NSTextAlignment alignment) {
    textAlignment_ = alignment;
    setNeedsDisplay();
}

void UILabel::setNumberOfLines(int lines) {
    numberOfLines_ = lines;
    textDidChange();
}

void UILabel::setLineBreakMode(NSLineBreakMode mode) {
    lineBreakMode_ = mode;
    textDidChange();
}

void UILabel::setPreferredMaxLayoutWidth(CGFloat width) {
    preferredMaxLayoutWidth_ = width;
    textDidChange();
}

void UILabel::textDidChange() {
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

CGSize UILabel::intrinsicContentSize() const {
    if (!attributedText_ || attributedText_->empty()) {
        return {0, 0};
    }
    // A single line never wraps, so the preferred width has no say in its size.
    const CGFloat maxWidth = numberOfLines_ == 1 ? 0 : preferredMaxLayoutWidth_;
    return TextMeasurer::measure(*attributedText_, font_, maxWidth, numberOfLines_);
}

void UILabel::draw(const CGRect&) {
    const auto context = UIGraphicsGetCurrentContext();
    if (context == nullptr || !attributedText_ || attributedText_->empty()) {
        return;
    }
    const CGRect area = bounds();
    PangoTextLayout::Options options;
    options.maxWidth = area.size.width;
    options.numberOfLines = numberOfLines_;
    options.alignment = textAlignment_;
    options.lineBreakMode = lineBreakMode_;
    if (numberOfLines_ == 0) {
        // Only the lines that fit in the label, the last one truncated; a hair of slack so that a height
        // measured for the text is never a line short.
        options.maxHeight = area.size.height + 0.01;
    }
    const auto layout = PangoTextLayout::shared(*attributedText_, font_, options);
    // Centres the text vertically: 20 points of text in a 40-point label start 10 points down.
    // Text taller than the label gets a negative offset and sticks out equally at both ends.
    layout->draw(context->cairo(),
                 {area.minX(), area.minY() + (area.size.height - layout->size().height) / 2});
}

std::optional<CGFloat> UILabel::heightForWidth(CGFloat width) const {
    // No answer where the given width would not matter: one line does not wrap, and a preferred
    // width already shapes intrinsicContentSize.
    if (numberOfLines_ == 1 || preferredMaxLayoutWidth_ > 0 || !attributedText_ || attributedText_->empty() ||
        width <= 0) {
        return std::nullopt;
    }
    // Rounded so that a width a hair under the one asked does not wrap one word earlier.
    width = std::round(width * 1000) / 1000;
    // With the rounding, a width of 99.9996 is measured as 100.
    return TextMeasurer::measure(*attributedText_, font_, width, numberOfLines_).height;
}

}  // namespace vyn
