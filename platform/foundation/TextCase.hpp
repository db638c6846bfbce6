#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Locale.hpp"

namespace vyn {

// Case mapping and character counting by Unicode rules (ICU). With a locale, its special rules apply (the
// Turkish dotted i, for instance); without one the mapping is locale-independent. Invalid UTF-8 is read as
// U+FFFD.
class TextCase {
public:
    static std::string uppercased(std::string_view text, const std::optional<Locale>& locale = std::nullopt);
    static std::string lowercased(std::string_view text, const std::optional<Locale>& locale = std::nullopt);
    // Every word starts with its title-case letter, the rest of the word in lower case ("hello wORLD" gives
    // "Hello World").
    static std::string capitalized(std::string_view text, const std::optional<Locale>& locale = std::nullopt);
    // User-perceived characters (grapheme clusters): a letter with a combining accent or a flag counts once.
    static std::size_t characterCount(std::string_view text);
};

}  // namespace vyn
