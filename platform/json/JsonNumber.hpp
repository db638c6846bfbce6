#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vyn {

// Conversions between JSON number text and C++ numbers, exact and locale-independent.
class JsonNumber {
public:
    enum class Status : std::uint8_t { ok, notANumber, notWhole, outOfRange };

    // Whether `text` is a number in the JSON grammar: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
    static bool isNumber(std::string_view text);

    // A JSON number whose value is a whole number (12, 1.0 and 1e3 are; 1.5 is not) within [min, max].
    // The conversion is exact: no detour through double, so the whole 64-bit range reads back unchanged.
    static Status toSigned(std::string_view text, std::int64_t min, std::int64_t max, std::int64_t& out);
    static Status toUnsigned(std::string_view text, std::uint64_t max, std::uint64_t& out);

    // The nearest double to a JSON number. A magnitude beyond the double range is out of range; one too small
    // to represent reads as zero of the number's sign.
    static Status toDouble(std::string_view text, double& out);

    // Appends the shortest text that reads back as exactly `value`, which must be finite.
    static void appendDouble(std::string& out, double value);
};

}  // namespace vyn
