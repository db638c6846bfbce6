#pragma once

#include <optional>
#include <string>

#include "foundation/Locale.hpp"

namespace vyn {

// Numbers to text with ICU, in a locale's digits and separators. Not thread-safe; make one per use.
class NumberFormatter {
public:
    enum class Style { none, decimal };
    enum class RoundingMode { ceiling, floor, down, up, halfEven, halfDown, halfUp };

    // Style none, no fraction digits, rounding halfEven, the device's current locale.
    NumberFormatter();

    int minimumFractionDigits = 0;
    int maximumFractionDigits = 0;
    RoundingMode roundingMode = RoundingMode::halfEven;
    // Whether the decimal style groups thousands; the none style never does.
    bool usesGroupingSeparator = true;
    Locale locale;

    Style numberStyle() const { return style_; }
    // Setting the style resets the fraction digits to that style's defaults: 0-0 for none, 0-3 for decimal.
    void setNumberStyle(Style style);

    // The number as text; nothing when it is not finite or ICU fails.
    std::optional<std::string> stringFromNumber(double value) const;

private:
    Style style_ = Style::none;
};

}  // namespace vyn
