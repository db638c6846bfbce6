/*
 * Turns a text style or a plain size into a font. The style table supplies face, size, spacing and
 * line height, and every path ends in get(), which asks the platform for the face by its ZFontName
 * raw value. The faces must be registered beforehand, or text quietly appears in the system font.
 */
#include "UIKit/Fonts/ZFont.hpp"

#include <array>
#include <cstddef>

namespace vyn {

namespace {

struct StyleRow {
    ZFontName face;
    CGFloat size;
    CGFloat characterSpacing;
    CGFloat lineHeight;
};

// Rows are found by position, so their order must be that of ZFontType; the style names at the row
// ends are only comments and check nothing.
constexpr std::array<StyleRow, 16> styles{{
    {ZFontName::semiBold, 48, -0.4, 60},  // display
    {ZFontName::semiBold, 42, 0, 54},     // h1
    {ZFontName::semiBold, 36, 0, 48},     // h2
    {ZFontName::semiBold, 32, 0, 42},     // h3
    {ZFontName::semiBold, 28, 0, 36},     // h4
    {ZFontName::semiBold, 24, 0, 32},     // h5
    {ZFontName::semiBold, 20, 0, 28},     // h6
    {ZFontName::semiBold, 16, 0.2, 24},   // title1
    {ZFontName::semiBold, 14, 1.2, 20},   // title2
    {ZFontName::regular, 16, 0.2, 24},    // body1
    {ZFontName::regular, 14, 0.2, 20},    // body2
    {ZFontName::semiBold, 14, 0.8, 16},   // button1
    {ZFontName::medium, 14, 0.4, 16},     // button2
    {ZFontName::medium, 12, 2, 16},       // overline
    {ZFontName::regular, 12, 0.4, 16},    // caption
    {ZFontName::semiBold, 18, 0.2, 24},   // subHead
}};

}  // namespace

ZFontProperties ZFont::getFontProperties(ZFontType type) {
    // For example, title2 has raw value 8 and reads the ninth row: semi-bold 14, spacing 1.2, line
    // height 20. The index isn't range-checked, so the type must be a real enumerator.
    const StyleRow& row = styles[static_cast<std::size_t>(type)];
    return {get(row.face, row.size), row.characterSpacing, row.lineHeight};
}

UIFont ZFont::regularFont(CGFloat size) {
    return get(ZFontName::regular, size);
}
UIFont ZFont::mediumFont(CGFloat size) {
    return get(ZFontName::medium, size);
}
UIFont ZFont::semiBoldFont(CGFloat size) {
    return get(ZFontName::semiBold, size);
}
UIFont ZFont::iconFont(CGFloat size) {
    return get(ZFontName::iconFont, size);
}

UIFont ZFont::get(ZFontName fontName, CGFloat size) {
    if (auto font = UIFont::named(rawValue(fontName), size)) {
        return *font;
    }
    return UIFont::systemFont(size);
}

}  // namespace vyn
