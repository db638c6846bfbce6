#include "json/JsonNumber.hpp"

#include <array>
#include <charconv>
#include <limits>
#include <system_error>

namespace vyn {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The parts of a JSON number text, as views into it.
struct NumberParts {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    bool exponentNegative = false;
    std::string_view exponentDigits;
};

// Walks the text once and succeeds only if the grammar uses up all of it. On false, the parts may
// be partly filled.
bool split(std::string_view text, NumberParts& parts) {
    std::size_t at = 0;
    const std::size_t size = text.size();
    if (at < size && text[at] == '-') {
        parts.negative = true;
        ++at;
    }
    const std::size_t integerStart = at;
    // A leading 0 ends the integer part, so 012 stops at the 1 and fails the final size check.
    if (at < size && text[at] == '0') {
        ++at;
    } else {
        while (at < size && isDigit(text[at])) {
            ++at;
        }
    }
    if (at == integerStart) {
        return false;
    }
    parts.integerDigits = text.substr(integerStart, at - integerStart);
    if (at < size && text[at] == '.') {
        const std::size_t fractionStart = ++at;
        while (at < size && isDigit(text[at])) {
            ++at;
        }
        if (at == fractionStart) {
            return false;
        }
        parts.fractionDigits = text.substr(fractionStart, at - fractionStart);
    }
    if (at < size && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < size && (text[at] == '+' || text[at] == '-')) {
            parts.exponentNegative = text[at] == '-';
            ++at;
        }
        const std::size_t exponentStart = at;
        while (at < size && isDigit(text[at])) {
            ++at;
        }
        if (at == exponentStart) {
            return false;
        }
        parts.exponentDigits = text.substr(exponentStart, at - exponentStart);
    }
    return at == size;
}

// The exponent's value, saturated: anything beyond a million decimal places is out of every range we read.
std::int64_t exponentValue(const NumberParts& parts) {
    constexpr std::int64_t saturation = 1'000'000;
    std::int64_t value = 0;
    for (const char c : parts.exponentDigits) {
        value = value * 10 + (c - '0');
        // Capping at each step keeps the next multiplication by ten far from overflow, however
        // many exponent digits there are.
        if (value > saturation) {
            value = saturation;
            break;
        }
    }
    return parts.exponentNegative ? -value : value;
}

// The magnitude of a whole JSON number, exactly, or why it has none within 64 bits.
JsonNumber::Status wholeMagnitude(const NumberParts& parts, std::uint64_t& magnitude) {
    // The significant digits are the integer and fraction digits run together; the decimal point then sits
    // `scale` places from their right end.
    std::string_view integer = parts.integerDigits;
    std::string_view fraction = parts.fractionDigits;
    while (!integer.empty() && integer.front() == '0') {
        integer.remove_prefix(1);
    }
    // For 1.50e2 the scale starts at 2 - 2 = 0; dropping the fraction's last zero leaves the
    // digits 15 and scale 1, which gives 150.
    std::int64_t scale = exponentValue(parts) - static_cast<std::int64_t>(fraction.size());
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.remove_suffix(1);
        ++scale;
    }
    // Zeros at the integer's end are trailing only when no fraction digits remain; in 10.5 the
    // zero lies between significant digits. Stripping them lets 100e-2 become digit 1 with scale
    // 0.
    if (fraction.empty()) {
        while (!integer.empty() && integer.back() == '0') {
            integer.remove_suffix(1);
            ++scale;
        }
    }
    if (integer.empty()) {
        while (!fraction.empty() && fraction.front() == '0') {
            fraction.remove_prefix(1);
        }
    }
    const std::size_t digitCount = integer.size() + fraction.size();
    magnitude = 0;
    // Zero is settled before the scale is tested, otherwise 0e-5 would be reported as not whole.
    if (digitCount == 0) {
        return JsonNumber::Status::ok;
    }
    // With trailing zeros gone, a negative scale means a nonzero digit stands right of the decimal
    // point, as in 1.5 with scale -1.
    if (scale < 0) {
        return JsonNumber::Status::notWhole;
    }
    // The largest 64-bit value has 20 digits. This test also bounds the zero-appending loop below,
    // so 1e1000000 is refused without a million steps.
    if (static_cast<std::int64_t>(digitCount) + scale > 20) {
        return JsonNumber::Status::outOfRange;
    }
    constexpr std::uint64_t limit = std::numeric_limits<std::uint64_t>::max();
    const auto append = [&magnitude](char digit) {
        const auto value = static_cast<std::uint64_t>(digit - '0');
        // The test is rearranged so that it cannot overflow itself: after 1844674407370955161 a
        // final 5 still fits, while a 6 is refused.
        if (magnitude > (limit - value) / 10) {
            return false;
        }
        magnitude = magnitude * 10 + value;
        return true;
    };
    for (const char c : integer) {
        if (!append(c)) {
            return JsonNumber::Status::outOfRange;
        }
    }
    for (const char c : fraction) {
        if (!append(c)) {
            return JsonNumber::Status::outOfRange;
        }
    }
    for (std::int64_t i = 0; i < scale; ++i) {
        if (!append('0')) {
            return JsonNumber::Status::outOfRange;
        }
    }
    return JsonNumber::Status::ok;
}

// Where the number's leading significant digit sits: 1 for 1.5, 3 for 250, -2 for 0.005, 0 for zero.
std::int64_t decimalMagnitude(const NumberParts& parts) {
    std::string_view integer = parts.integerDigits;
    while (!integer.empty() && integer.front() == '0') {
        integer.remove_prefix(1);
    }
    std::int64_t position = static_cast<std::int64_t>(integer.size());
    if (integer.empty()) {
        std::string_view fraction = parts.fractionDigits;
        std::int64_t zeros = 0;
        while (!fraction.empty() && fraction.front() == '0') {
            fraction.remove_prefix(1);
            ++zeros;
        }
        if (fraction.empty()) {
            return 0;
        }
        // In 0.005 two zeros precede the 5, giving -2; with an exponent of 3 the result is 1,
        // matching the value 5.
        position = -zeros;
    }
    return position + exponentValue(parts);
}

}  // namespace

bool JsonNumber::isNumber(std::string_view text) {
    NumberParts parts;
    return split(text, parts);
}

JsonNumber::Status JsonNumber::toSigned(std::string_view text, std::int64_t min, std::int64_t max,
                                        std::int64_t& out) {
    NumberParts parts;
    if (!split(text, parts)) {
        return Status::notANumber;
    }
    std::uint64_t magnitude = 0;
    if (const Status status = wholeMagnitude(parts, magnitude); status != Status::ok) {
        return status;
    }
    // Negative zero skips this branch and is handled as plain 0 below.
    if (parts.negative && magnitude != 0) {
        // -(min + 1) + 1 is |min| without overflowing int64.
        if (min >= 0 || magnitude > static_cast<std::uint64_t>(-(min + 1)) + 1) {
            return Status::outOfRange;
        }
        // Subtracting 1 first keeps the cast in range: a magnitude of 2^63 becomes -(2^63 - 1) -
        // 1, the lowest int64.
        out = -static_cast<std::int64_t>(magnitude - 1) - 1;
        return Status::ok;
    }
    // The signs of max and min are tested before the casts, since a negative limit would turn into
    // a huge unsigned number.
    if (max < 0 || magnitude > static_cast<std::uint64_t>(max) ||
        (min > 0 && magnitude < static_cast<std::uint64_t>(min))) {
        return Status::outOfRange;
    }
    out = static_cast<std::int64_t>(magnitude);
    return Status::ok;
}

JsonNumber::Status JsonNumber::toUnsigned(std::string_view text, std::uint64_t max, std::uint64_t& out) {
    NumberParts parts;
    if (!split(text, parts)) {
        return Status::notANumber;
    }
    std::uint64_t magnitude = 0;
    if (const Status status = wholeMagnitude(parts, magnitude); status != Status::ok) {
        return status;
    }
    // -0 is accepted as 0, while -1 is out of range rather than not a number.
    if ((parts.negative && magnitude != 0) || magnitude > max) {
        return Status::outOfRange;
    }
    out = magnitude;
    return Status::ok;
}

JsonNumber::Status JsonNumber::toDouble(std::string_view text, double& out) {
    NumberParts parts;
    // The grammar check must come first, because from_chars also accepts forms JSON forbids, such
    // as inf, nan and 01.
    if (!split(text, parts)) {
        return Status::notANumber;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (error == std::errc::result_out_of_range) {
        // from_chars reports the same error for too large and too small. 1e400 has position 401
        // and is refused; 1e-400 has position -399 and becomes a signed zero.
        if (decimalMagnitude(parts) > 0) {
            return Status::outOfRange;
        }
        out = parts.negative ? -0.0 : 0.0;
        return Status::ok;
    }
    if (error != std::errc() || end != text.data() + text.size()) {
        return Status::notANumber;
    }
    return Status::ok;
}

void JsonNumber::appendDouble(std::string& out, double value) {
    // The shortest form of a finite double needs at most 24 characters, so 32 suffice. to_chars
    // writes no terminating null, hence the append up to end.
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (error == std::errc()) {
        out.append(buffer.data(), end);
    }
}

}  // namespace vyn
