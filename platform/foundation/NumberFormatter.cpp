/*
 * Turns a double into localized text through ICU's C number-format API. The public fields and the
 * style only hold settings; stringFromNumber reads them at each call, opens a fresh ICU formatter,
 * applies them and lets it go, so a change takes effect on the next call. With the decimal style's
 * defaults in an English locale, 1234.5678 becomes "1,234.568"; with style none it becomes "1235".
 */
#include "foundation/NumberFormatter.hpp"

#include <unicode/unum.h>

#include <algorithm>
#include <cmath>

#include "foundation/IcuString.hpp"
#include "foundation/Utf16.hpp"

namespace vyn {
namespace {

// The modes differ most on negatives and ties: -1.5 gives -2 with floor but -1 with down, and
// halfEven takes 2.5 to 2 and 3.5 to 4.
UNumberFormatRoundingMode toIcu(NumberFormatter::RoundingMode mode) {
    switch (mode) {
        case NumberFormatter::RoundingMode::ceiling:
            return UNUM_ROUND_CEILING;
        case NumberFormatter::RoundingMode::floor:
            return UNUM_ROUND_FLOOR;
        case NumberFormatter::RoundingMode::down:
            return UNUM_ROUND_DOWN;
        case NumberFormatter::RoundingMode::up:
            return UNUM_ROUND_UP;
        case NumberFormatter::RoundingMode::halfEven:
            return UNUM_ROUND_HALFEVEN;
        case NumberFormatter::RoundingMode::halfDown:
            return UNUM_ROUND_HALFDOWN;
        case NumberFormatter::RoundingMode::halfUp:
            return UNUM_ROUND_HALFUP;
    }
    return UNUM_ROUND_HALFEVEN;
}

}  // namespace

NumberFormatter::NumberFormatter() : locale(Locale::current()) {}

// Call this before setting the fraction digits by hand, since it overwrites both of them.
void NumberFormatter::setNumberStyle(Style style) {
    style_ = style;
    minimumFractionDigits = 0;
    maximumFractionDigits = style == Style::decimal ? 3 : 0;
}

std::optional<std::string> NumberFormatter::stringFromNumber(double value) const {
    if (!std::isfinite(value) || minimumFractionDigits < 0 || maximumFractionDigits < 0) {
        return std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    // The smart pointer closes the ICU formatter on each way out, the early returns included.
    icu::LocalUNumberFormatPointer format(
        unum_open(UNUM_DECIMAL, nullptr, 0, locale.identifier().c_str(), nullptr, &status));
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    auto* raw = format.getAlias();
    unum_setAttribute(raw, UNUM_GROUPING_USED, style_ == Style::decimal && usesGroupingSeparator ? 1 : 0);
    unum_setAttribute(raw, UNUM_MIN_FRACTION_DIGITS, minimumFractionDigits);
    // A minimum above the maximum raises the maximum, as the platform does.
    unum_setAttribute(raw, UNUM_MAX_FRACTION_DIGITS, std::max(minimumFractionDigits, maximumFractionDigits));
    unum_setAttribute(raw, UNUM_ROUNDING_MODE, toIcu(roundingMode));
    auto text = icuString([&](UChar* buffer, int32_t capacity, UErrorCode* error) {
        return unum_formatDouble(raw, value, buffer, capacity, nullptr, error);
    });
    if (!text) {
        return std::nullopt;
    }
    return Utf16::toUtf8(*text);
}

}  // namespace vyn
