/*
 * Finds the range of a text's last code point, counted in UTF-16 units.
 */
#include "uikit/UIKeyInput.hpp"

#include "foundation/Utf16.hpp"

namespace vyn {

NSRange UIKeyInput::lastCharacterRange(const std::string& text) {
    const std::u16string units = Utf16::fromUtf8(text);
    if (units.empty()) {
        return {0, 0};
    }
    const std::size_t n = units.size();
    // A low surrogate after a high one counts as one character: with 3 units, the range is {1, 2}.
    const bool pair = n >= 2 && units[n - 1] >= 0xDC00 && units[n - 1] <= 0xDFFF && units[n - 2] >= 0xD800 &&
                      units[n - 2] <= 0xDBFF;
    return pair ? NSRange{n - 2, 2} : NSRange{n - 1, 1};
}

}  // namespace vyn
