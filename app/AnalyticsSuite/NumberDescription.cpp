/*
 * Writes a floating-point number as text, choosing fixed or exponent notation by magnitude; both
 * overloads share one template and differ in type and upper limit.
 */
#include "AnalyticsSuite/NumberDescription.hpp"

#include <charconv>
#include <cmath>

namespace vyn {
namespace {

template <class Number>
std::string describe(Number value, Number exponentFrom) {
    if (std::isnan(value)) {
        return "nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    const Number magnitude = std::fabs(value);
    // Zero is excluded because it lies below 0.0001 and would otherwise get an exponent.
    const bool scientific = magnitude != 0 && (magnitude < Number(1e-4) || magnitude >= exponentFrom);
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value,
                      scientific ? std::chars_format::scientific : std::chars_format::fixed);
    std::string text(buffer, error == std::errc() ? end : buffer);
    // Fixed form writes 12.0 as "12", so the decimal place is added here.
    if (!scientific && text.find('.') == std::string::npos) {
        text += ".0";
    }
    return text;
}

}  // namespace

std::string numberDescription(double value) {
    return describe(value, 9007199254740992.0);  // 2^53
}

std::string numberDescription(float value) {
    return describe(value, 16777216.0f);  // 2^24
}

}  // namespace vyn
