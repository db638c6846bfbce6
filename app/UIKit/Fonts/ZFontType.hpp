/*
 * Names the text styles and converts them to and from integers; ZFont uses the integer as the row
 * number in its style table.
 */
#pragma once

#include <optional>

namespace vyn {

// The sixteen text styles, raw values 0 to 15.
enum class ZFontType {
    display,
    h1,
    h2,
    h3,
    h4,
    h5,
    h6,
    title1,
    title2,
    body1,
    body2,
    button1,
    button2,
    overline,
    caption,
    subHead,
};

inline int rawValue(ZFontType type) {
    return static_cast<int>(type);
}

inline std::optional<ZFontType> zFontTypeFromRaw(int raw) {
    // 15 is subHead, the last enumerator; the bound has to grow with the enum.
    if (raw < 0 || raw > 15) {
        return std::nullopt;
    }
    return static_cast<ZFontType>(raw);
}

}  // namespace vyn
