#pragma once

#include "UIKit/Fonts/ZFontName.hpp"
#include "UIKit/Fonts/ZFontType.hpp"
#include "uikit/UIFont.hpp"

namespace vyn {

// A text style: the face at its size, with the character spacing and line height widgets apply.
struct ZFontProperties {
    UIFont font;
    CGFloat characterSpacing = 0;
    CGFloat lineHeight = 0;
};

// Font lookups. A face that is not registered yields the system font of the same size, never nothing.
class ZFont {
public:
    ZFont() = delete;

    static ZFontProperties getFontProperties(ZFontType type);
    static UIFont regularFont(CGFloat size);
    static UIFont mediumFont(CGFloat size);
    static UIFont semiBoldFont(CGFloat size);
    static UIFont iconFont(CGFloat size);

private:
    static UIFont get(ZFontName fontName, CGFloat size);
};

}  // namespace vyn
