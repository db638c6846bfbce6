/*
 * Matches field names by a linear scan that ignores case, so the earliest of several repeated
 * names wins.
 */
#include "net/HttpFields.hpp"

#include <algorithm>
#include <cctype>

namespace vyn {

bool equalsIgnoringAsciiCase(std::string_view left, std::string_view right) {
    // Passing both ends makes texts of different length unequal instead of reading past the
    // shorter.
    return std::equal(left.begin(), left.end(), right.begin(), right.end(), [](char a, char b) {
        // std::tolower is undefined for negative char values, hence the casts.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

std::optional<std::string> firstFieldIgnoringCase(const HttpFields& fields, std::string_view name) {
    const auto found = std::find_if(fields.begin(), fields.end(), [name](const auto& field) {
        return equalsIgnoringAsciiCase(field.first, name);
    });
    if (found == fields.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace vyn
