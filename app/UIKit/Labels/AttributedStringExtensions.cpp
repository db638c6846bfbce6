/*
 * Applies text attributes to ranges of a mutable string and builds whole strings out of styled
 * pieces. The small helpers each set one attribute, and the addProperties overloads chain them.
 * combineString filters and orders the pieces, joins their texts, then looks up each text in the
 * result to style it through the same helpers.
 */
#include "UIKit/Labels/AttributedStringExtensions.hpp"

#include <algorithm>
#include <string>

#include "Extensions.hpp"
#include "UIKit/Fonts/ZFont.hpp"
#include "UIKit/String/StringExtensions.hpp"

namespace vyn {

namespace {

using Keys = NSAttributedString::Keys;

// Sets the font alone; the ZFontType overload below also sets the kern.
void addFont(NSMutableAttributedString& string, const UIFont& font, NSRange range) {
    string.addAttribute(Keys::font, font, range);
}

void addKern(NSMutableAttributedString& string, CGFloat kern, NSRange range) {
    string.addAttribute(Keys::kern, static_cast<double>(kern), range);
}

void addStrikeThrough(NSMutableAttributedString& string, NSRange range) {
    // The attribute holds the style's raw integer, not the enum value.
    string.addAttribute(Keys::strikethroughStyle, static_cast<std::int64_t>(NSUnderlineStyle::single), range);
}

}  // namespace

NSRange fullRange(const NSAttributedString& string) {
    return NSRange{0, string.length()};
}

void addColor(NSMutableAttributedString& string, const UIColor& color, NSRange range) {
    string.addAttribute(Keys::foregroundColor, color, range);
}

// The style's line height is not applied here; ZLabel adds it through a paragraph style.
void addFont(NSMutableAttributedString& string, ZFontType fontType, NSRange range) {
    const auto properties = ZFont::getFontProperties(fontType);
    addFont(string, properties.font, range);
    addKern(string, properties.characterSpacing, range);
}

void addBaselineOffset(NSMutableAttributedString& string, CGFloat offset, NSRange range) {
    string.addAttribute(Keys::baselineOffset, static_cast<double>(offset), range);
}

void addProperties(NSMutableAttributedString& string, const UIColor& color, const UIFont& font, NSRange range,
                   CGFloat kern) {
    addColor(string, color, range);
    addFont(string, font, range);
    addKern(string, kern, range);
}

void addProperties(NSMutableAttributedString& string, const UIColor& color, ZFontType fontType,
                   NSRange range) {
    addColor(string, color, range);
    addFont(string, fontType, range);
}

void addUnderlinerProperties(NSMutableAttributedString& string, const UIColor& color, NSRange range,
                             std::int64_t lineStyle) {
    string.addAttribute(Keys::underlineStyle, lineStyle, range);
    string.addAttribute(Keys::underlineColor, color, range);
}

NSMutableAttributedString combineString(const std::vector<ZAttributedData>& pieces,
                                        bool uiDirectionSupported) {
    // Pass 1: the pieces that show something, in reading order.
    std::vector<const ZAttributedData*> kept;
    // Dropping empty pieces before the join keeps separators single: "A", no text, "B" gives "A
    // B". The pointers refer into `pieces`, which outlives them.
    for (const auto& piece : pieces) {
        if (piece.text && hasValue(*piece.text)) {
            kept.push_back(&piece);
        }
    }
    // The order of the pieces is reversed, not the characters within them: "12", "kg" becomes "kg
    // 12". This must come before the join, because the ranges are searched in the joined text.
    if (!isLTR() && uiDirectionSupported) {
        std::reverse(kept.begin(), kept.end());
    }
    // Pass 2: the joined text.
    std::vector<std::string> texts;
    texts.reserve(kept.size());
    for (const auto* piece : kept) {
        texts.push_back(*piece->text);
    }
    NSMutableAttributedString result(joined(texts, String::Separator::space));
    // Pass 3: each piece styles the first place its text occurs.
    for (const auto* piece : kept) {
        // The range is looked up in the joined string, so the separators and the reversed order
        // need no offset arithmetic. The spaces between pieces lie outside the ranges.
        const NSRange range = result.range(*piece->text);
        addProperties(result, piece->color, piece->font, range, piece->kern);
        addBaselineOffset(result, piece->baselineOffset, range);
        if (piece->strikeThrough) {
            addStrikeThrough(result, range);
        }
    }
    return result;
}

}  // namespace vyn
