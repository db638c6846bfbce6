/*
 * Checks raw icon numbers and turns an icon's code point into UTF-8 text.
 */
#include "UIKit/Fonts/ZIcon.hpp"

namespace vyn {

namespace {

constexpr std::uint32_t firstCodePoint = 0xEA01;
constexpr std::uint32_t lastCodePoint = 0xEABA;

// One UTF-32 code unit decoded to UTF-8; nothing for a value that is no Unicode scalar.
std::optional<std::string> decodeScalar(std::uint32_t scalar) {
    // Surrogates and numbers above 0x10FFFF have no valid UTF-8 form.
    if (scalar > 0x10FFFF || (scalar >= 0xD800 && scalar <= 0xDFFF)) {
        return std::nullopt;
    }
    std::string text;
    if (scalar < 0x80) {
        text += static_cast<char>(scalar);
    } else if (scalar < 0x800) {
        text += static_cast<char>(0xC0 | (scalar >> 6));
        text += static_cast<char>(0x80 | (scalar & 0x3F));
    } else if (scalar < 0x10000) {
        // The icon range lands in this three-byte branch: 0xEA01 splits into 0xE, 0x28 and 0x01,
        // giving the bytes EE A8 81.
        text += static_cast<char>(0xE0 | (scalar >> 12));
        text += static_cast<char>(0x80 | ((scalar >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (scalar & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (scalar >> 18));
        text += static_cast<char>(0x80 | ((scalar >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((scalar >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (scalar & 0x3F));
    }
    return text;
}

}  // namespace

std::optional<ZIcon> zIconFromRaw(std::uint32_t raw) {
    // Both ends are included. Only the range is checked, not whether an enumerator has that value.
    if (raw < firstCodePoint || raw > lastCodePoint) {
        return std::nullopt;
    }
    return static_cast<ZIcon>(raw);
}

std::string value(ZIcon icon) {
    // An icon cast from an invalid number becomes an empty string instead of an error.
    return decodeScalar(rawValue(icon)).value_or(std::string());
}

}  // namespace vyn
