/*
 * Folds 64-bit fields to 32 bits and hashes UTF-8 text by its UTF-16 units without building the
 * converted string. The arithmetic is unsigned, so overflow wraps.
 */
#include "ValueHash.hpp"

#include <bit>

namespace vyn {

ValueHash& ValueHash::add(std::int64_t field) {
    const auto bits = static_cast<std::uint64_t>(field);
    // The halves of -1 are equal and cancel to 0; 2^32 + 5 gives 1 ^ 5 = 4.
    return mix(static_cast<std::uint32_t>(bits >> 32) ^ static_cast<std::uint32_t>(bits));
}

ValueHash& ValueHash::add(double field) {
    // Working on the bits makes 0.0 and -0.0 hash differently.
    return add(std::bit_cast<std::int64_t>(field));
}

std::int32_t ValueHash::ofText(std::string_view text) {
    std::uint32_t hash = 0;
    // "ab" gives 97 * 31 + 98 = 3105.
    auto addUnit = [&hash](std::uint32_t unit) { hash = hash * 31U + unit; };
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 1;
        // A sequence cut off by the end of the text is taken byte by byte, which keeps the reads
        // in bounds.
        if (at + length > text.size()) {
            length = 1;
        }
        std::uint32_t codePoint = length == 1 ? lead : lead & (0x7FU >> length);
        for (std::size_t i = 1; i < length; ++i) {
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3FU);
        }
        at += length;
        // Beyond 16 bits a code point counts as two surrogates: U+1F600 adds 0xD83D, then 0xDE00.
        if (codePoint >= 0x10000) {
            codePoint -= 0x10000;
            addUnit(0xD800 + (codePoint >> 10));
            addUnit(0xDC00 + (codePoint & 0x3FF));
        } else {
            addUnit(codePoint);
        }
    }
    return static_cast<std::int32_t>(hash);
}

}  // namespace vyn
