#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/NSRange.hpp"

namespace vyn {

// UTF-8 text seen in UTF-16 code units, as the platform's strings count lengths and ranges. Invalid UTF-8 is
// read as U+FFFD per bad sequence.
class Utf16 {
public:
    static std::u16string fromUtf8(std::string_view text);
    // Unpaired surrogates become U+FFFD.
    static std::string toUtf8(std::u16string_view text);
    static std::size_t length(std::string_view text);
    static bool isValidUtf8(std::string_view text);

    // The first occurrence of `needle` in `text` (exact), or {NSNotFound, 0}; the empty needle is not found.
    static NSRange range(std::string_view text, std::string_view needle);
    // The part of `text` in `range`; nothing when the range does not lie inside the text.
    static std::optional<std::string> substring(std::string_view text, NSRange range);
    // `text` with `range` replaced by `replacement`; nothing when the range does not lie inside the text.
    static std::optional<std::string> replacing(std::string_view text, NSRange range,
                                                std::string_view replacement);
};

}  // namespace vyn
