#pragma once

#include <optional>
#include <string>

#include "UIKit/Fonts/ZFontType.hpp"
#include "UIKit/Fonts/ZIcon.hpp"
#include "coregraphics/CGFloat.hpp"
#include "uikit/UIColor.hpp"
#include "uikit/UIFont.hpp"

namespace vyn {

// One styled piece of text, or one glyph of the icon font, to be joined with others by combineString.
struct ZAttributedData {
    // A text in a text style: the style's font and kern (its line height is not used).
    ZAttributedData(std::optional<std::string> text, ZFontType fontType, UIColor color,
                    CGFloat baselineOffset = 0, bool strikeThrough = false);
    // One glyph of the icon font at `iconSize` points, without kern.
    ZAttributedData(ZIcon icon, CGFloat iconSize, UIColor color, CGFloat baselineOffset = 0);

    const std::optional<std::string> text;
    const UIFont font;
    CGFloat kern = 0;
    const UIColor color;
    CGFloat baselineOffset = 0;
    bool strikeThrough = false;
};

}  // namespace vyn
