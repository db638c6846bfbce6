/*
 * Resolves a text style or an icon into the concrete text, font and kern that combineString
 * applies, so joining needs no font lookup.
 */
#include "UIKit/Labels/ZAttributedData.hpp"

#include "UIKit/Fonts/ZFont.hpp"

namespace vyn {

ZAttributedData::ZAttributedData(std::optional<std::string> text, ZFontType fontType, UIColor color,
                                 CGFloat baselineOffset, bool strikeThrough)
    : text(std::move(text)),
      font(ZFont::getFontProperties(fontType).font),
      kern(ZFont::getFontProperties(fontType).characterSpacing),
      color(std::move(color)),
      baselineOffset(baselineOffset),
      strikeThrough(strikeThrough) {}

// The icon's value serves as the text, and kern and strikeThrough keep their in-class defaults of
// 0 and false.
ZAttributedData::ZAttributedData(ZIcon icon, CGFloat iconSize, UIColor color, CGFloat baselineOffset)
    : text(value(icon)),
      font(ZFont::iconFont(iconSize)),
      color(std::move(color)),
      baselineOffset(baselineOffset) {}

}  // namespace vyn
