/*
 * Converts hex text and 0 to 255 components into opaque colours, and picks a contrasting colour or
 * status bar style for a given colour. Hex text is trimmed, stripped of "#", scanned into 32 bits
 * and split into bytes. Both contrast functions use the same luminance and threshold, so they
 * agree.
 */
#include "UIKit/Color/UIColorExtensions.hpp"

#include <cassert>
#include <cctype>
#include <cstdint>
#include <limits>

namespace vyn {

namespace {

std::string_view trimmed(std::string_view text) {
    // isspace is undefined for most negative values, which a plain char can hold for non-ASCII
    // bytes, hence the cast.
    auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The platform scanner's scanHexInt: an optional 0x prefix, digits up to the first other character, the
// largest value on overflow; 0 when nothing is read.
std::uint32_t scanHex(std::string_view text) {
    // The prefix counts only with a digit behind it; a bare "0x" is read as the digit 0 and stops
    // at the x.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X') && hexDigit(text[2]) >= 0) {
        text.remove_prefix(2);
    }
    std::uint64_t value = 0;
    for (char c : text) {
        int digit = hexDigit(c);
        if (digit < 0) {
            break;
        }
        value = value * 16 + static_cast<std::uint64_t>(digit);
        // Checked after each digit, so value never grows past 36 bits and cannot wrap.
        if (value > std::numeric_limits<std::uint32_t>::max()) {
            return std::numeric_limits<std::uint32_t>::max();
        }
    }
    return static_cast<std::uint32_t>(value);
}

CGFloat luminance(const UIColor& color) {
    CGFloat red = 0;
    CGFloat green = 0;
    CGFloat blue = 0;
    CGFloat alpha = 0;
    if (!color.getRed(&red, &green, &blue, &alpha)) {
        // A colour that yields no RGB components counts as black, so white is chosen against it.
        red = green = blue = 0;
    }
    // The weights add up to 1000, so components of 0 to 1 give 0 to 1: pure green, 0.587, is light
    // and pure red, 0.299, is dark.
    return (299 * red + 587 * green + 114 * blue) / 1000;
}

}  // namespace

UIColor colorWithHexString(std::string_view hexString) {
    std::string_view text = trimmed(hexString);
    if (!text.empty() && text.front() == '#') {
        text.remove_prefix(1);
    }
    std::uint32_t value = scanHex(text);
    // "#FF8000" gives 255, 128 and 0; the short "#FFF" is 0x000FFF and gives 0, 15 and 255, not
    // white.
    return UIColor(((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0,
                   1.0);
}

UIColor colorWithComponents(int red, int green, int blue) {
    assert(red >= 0 && red <= 255 && "Invalid red component");
    assert(green >= 0 && green <= 255 && "Invalid green component");
    assert(blue >= 0 && blue <= 255 && "Invalid blue component");
    return UIColor(red / 255.0, green / 255.0, blue / 255.0, 1.0);
}

UIColor complementaryColor(const UIColor& color) {
    return luminance(color) > 0.5 ? UIColor::black() : UIColor::white();
}

UIStatusBarStyle complementaryStatusBarStyle(const UIColor& color) {
    return luminance(color) > 0.5 ? UIStatusBarStyle::defaultStyle : UIStatusBarStyle::lightContent;
}

}  // namespace vyn
