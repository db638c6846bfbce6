/*
 * Keeps a style, colour, alignment and strike-through flag, and rebuilds the whole attributed
 * string from them at each setText. config and the setters store this state; some also update the
 * label at once, while the rest waits for the next text. Code that changes the style of a label in
 * use should therefore set its text again.
 */
#include "UIKit/Labels/ZLabel.hpp"

#include "Extensions.hpp"
#include "UIKit/Fonts/ZFont.hpp"
#include "UIKit/Helper/ViewDecoration.hpp"
#include "UIKit/Labels/AttributedStringExtensions.hpp"
#include "foundation/Locale.hpp"
#include "foundation/TextCase.hpp"
#include "uikit/NSParagraphStyle.hpp"

namespace vyn {

namespace {

bool isLetterSpaced(ZFontType type) {
    return type == ZFontType::title2 || type == ZFontType::overline;
}

}  // namespace

ZLabel::ZLabel(ZFontType type, const UIColor& color, ZAlignment alignment) : UILabel(CGRect::zero()) {
    config(type, color, alignment);
}

void ZLabel::config(ZFontType type, const UIColor& color, ZAlignment alignment) {
    setFontProperties(type);
    type_ = type;
    color_ = color;
    alignment_ = alignment;
}

void ZLabel::setFontProperties(ZFontType type) {
    const auto properties = ZFont::getFontProperties(type);
    setFont(properties.font);
    // Only stored here; setText puts it into the paragraph style.
    lineHeight_ = properties.lineHeight;
}

void ZLabel::setText(std::optional<std::string> text) {
    // Upper-casing comes before the range is measured because it can change the length, as when
    // the German ß becomes SS.
    if (text && isLetterSpaced(type_)) {
        text = TextCase::uppercased(*text, Locale::current());
    }
    NSMutableAttributedString string(text.value_or(""));
    const NSRange range = fullRange(string);
    addProperties(string, color_, type_, range);
    NSParagraphStyle paragraph;
    // A minimum, not a fixed height, so taller glyphs can still enlarge their line.
    paragraph.minimumLineHeight = lineHeight_;
    string.addAttribute(NSAttributedString::Keys::paragraphStyle, paragraph, range);
    if (strikeThrough_) {
        string.addAttribute(NSAttributedString::Keys::strikethroughStyle,
                            static_cast<std::int64_t>(NSUnderlineStyle::single), range);
        addBaselineOffset(string, 0, range);
    }
    setAttributedText(NSAttributedString(string));
    // Empty text has a zero-length range that carries no attributes, so colour and alignment are
    // also set on the label itself. The qualified call skips this class's override, which would
    // only store color_ again.
    UILabel::setTextColor(color_);
    setTextAlignment(vyn::textAlignment(alignment_));
}

void ZLabel::setTextColor(const UIColor& color) {
    color_ = color;
    UILabel::setTextColor(color);
}

void ZLabel::setAlignment(ZAlignment alignment) {
    alignment_ = alignment;
    setTextAlignment(vyn::textAlignment(alignment));
}

void ZLabel::setNumberOfLines(int lines) {
    UILabel::setNumberOfLines(lines);
    setLineBreakMode(NSLineBreakMode::byTruncatingTail);
}

void ZLabel::changeFontSize(CGFloat size) {
    // Neither type_ nor lineHeight_ changes, so the next setText returns to the style's own size.
    setFont(font().withSize(size));
}

void ZLabel::setStrikeThrough(bool strikeThrough) {
    strikeThrough_ = strikeThrough;
}

// This records nothing in a ZLabel, so that label's next setText puts back its own alignment_.
void setTextAlignment(UILabel& label, NSTextAlignment alignment) {
    label.setTextAlignment(getScriptAlignment(alignment));
}

}  // namespace vyn
