/*
 * Turns single values into the text that ValueText and the debug lines print, with one overload
 * for each basic type.
 */
#include "ValueText.hpp"

#include <charconv>
#include <cmath>

namespace vyn {

std::string describe(std::string_view text) {
    return std::string(text);
}

std::string describe(std::int32_t number) {
    return std::to_string(number);
}

std::string describe(std::int64_t number) {
    return std::to_string(number);
}

std::string describe(double number) {
    // NaN and the infinities get fixed spellings here, so the digit formatting below only meets
    // finite numbers.
    if (std::isnan(number)) {
        return "NaN";
    }
    if (std::isinf(number)) {
        return number > 0 ? "Infinity" : "-Infinity";
    }
    char buffer[64];
    // Without a format or precision, to_chars writes the shortest text that reads back as the same
    // double: 0.1 gives "0.1".
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
    std::string text(buffer, error == std::errc() ? end : buffer);
    // Whole numbers keep a fraction digit, as the platform's own number texts do ("12.0").
    if (text.find_first_of(".eEn") == std::string::npos) {
        // 12 comes out as "12" and becomes "12.0"; 1e20 comes out as "1e+20", already holds an "e"
        // and stays as it is.
        text += ".0";
    }
    return text;
}

std::string describe(bool flag) {
    return flag ? "true" : "false";
}

}  // namespace vyn
