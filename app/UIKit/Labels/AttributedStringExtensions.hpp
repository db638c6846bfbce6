#pragma once

#include <vector>

#include "UIKit/Fonts/ZFontType.hpp"
#include "UIKit/Labels/ZAttributedData.hpp"
#include "foundation/NSMutableAttributedString.hpp"
#include "foundation/NSRange.hpp"
#include "uikit/NSUnderlineStyle.hpp"
#include "uikit/UIColor.hpp"
#include "uikit/UIFont.hpp"

namespace vyn {

// Styling over a range (UTF-16 units) of a mutable attributed string; the rest of the string is left alone.

void addColor(NSMutableAttributedString& string, const UIColor& color, NSRange range);
// The style's font, then its kern.
void addFont(NSMutableAttributedString& string, ZFontType fontType, NSRange range);
void addBaselineOffset(NSMutableAttributedString& string, CGFloat offset, NSRange range);
// Colour, then font, then kern.
void addProperties(NSMutableAttributedString& string, const UIColor& color, const UIFont& font, NSRange range,
                   CGFloat kern = 1.0);
// Colour, then the style's font and kern.
void addProperties(NSMutableAttributedString& string, const UIColor& color, ZFontType fontType,
                   NSRange range);
// The underline style as its raw value, then the underline colour.
void addUnderlinerProperties(NSMutableAttributedString& string, const UIColor& color, NSRange range,
                             std::int64_t lineStyle = static_cast<std::int64_t>(NSUnderlineStyle::single));

// Joins the pieces that have a text with one unstyled space between neighbours (in reverse order for a
// right-to-left layout when `uiDirectionSupported`), then styles each piece at the first occurrence of its
// text in the joined string.
NSMutableAttributedString combineString(const std::vector<ZAttributedData>& pieces,
                                        bool uiDirectionSupported = true);

// The whole of a string, in UTF-16 units.
NSRange fullRange(const NSAttributedString& string);

}  // namespace vyn
