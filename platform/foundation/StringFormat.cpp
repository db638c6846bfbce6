/*
 * Formats a text printf-style from a list of typed arguments. formatString copies literal text
 * and, at each "%", has readPlaceholder parse the directive and render turn it and its argument
 * into text, with snprintf doing the numeric layout. Since an argument carries its own type, the
 * conversion letter decides how it is converted, and a text given to a numeric conversion yields
 * nothing instead of being misread.
 */
#include "foundation/StringFormat.hpp"

#include <charconv>
#include <cstdio>
#include <optional>

namespace vyn {
namespace {

// One parsed directive. Flags, width and precision stay as text because printed() pastes them back
// into a printf format; conversion is '\0' when the directive is to be copied as written.
struct Placeholder {
    std::optional<std::size_t> position;  // 1-based, from "%N$"
    std::string flags;
    std::string width;
    std::string precision;  // with its ".", when given
    char conversion = 0;
    std::size_t end = 0;  // index after the placeholder
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads the placeholder that starts at format[at] == '%'; nothing when it is not a complete one.
std::optional<Placeholder> readPlaceholder(std::string_view format, std::size_t at) {
    Placeholder p;
    std::size_t i = at + 1;
    // Looks ahead without moving i, as leading digits may be a position or a width: in "%2$@" the
    // "$" makes 2 a position, while "%05d" has none and its digits are read again as flag "0" and
    // width "5".
    std::size_t digitsEnd = i;
    while (digitsEnd < format.size() && isDigit(format[digitsEnd])) {
        ++digitsEnd;
    }
    if (digitsEnd > i && digitsEnd < format.size() && format[digitsEnd] == '$') {
        std::size_t position = 0;
        std::from_chars(format.data() + i, format.data() + digitsEnd, position);
        // Positions start at 1. A number too large for size_t also ends here, because from_chars
        // leaves position at 0 on overflow.
        if (position == 0) {
            return std::nullopt;
        }
        p.position = position;
        i = digitsEnd + 1;
    }
    while (i < format.size() && std::string_view("-+ 0#'").find(format[i]) != std::string_view::npos) {
        p.flags.push_back(format[i++]);
    }
    while (i < format.size() && isDigit(format[i])) {
        p.width.push_back(format[i++]);
    }
    if (i < format.size() && format[i] == '.') {
        p.precision.push_back(format[i++]);
        while (i < format.size() && isDigit(format[i])) {
            p.precision.push_back(format[i++]);
        }
    }
    while (i < format.size() && std::string_view("hlqLzjt").find(format[i]) != std::string_view::npos) {
        ++i;  // Length modifiers: arguments carry their own width here.
    }
    if (i >= format.size()) {
        return std::nullopt;
    }
    // Set even when the conversion is blanked below, so that the caller can copy a whole "%99999d"
    // and go on after it. Widths up to 9999 and precisions up to ".9999" pass.
    p.end = i + 1;
    // An absurd width or precision would make the output huge: such a placeholder is copied as written.
    p.conversion = p.width.size() > 4 || p.precision.size() > 5 ? '\0' : format[i];
    return p;
}

std::string shortestText(double value) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

std::string textOf(const FormatArgument& argument) {
    if (const auto* text = std::get_if<std::string>(&argument)) {
        return *text;
    }
    if (const auto* integer = std::get_if<std::int64_t>(&argument)) {
        return std::to_string(*integer);
    }
    return shortestText(std::get<double>(argument));
}

// A double is cut toward zero, so 3.9 gives 3; a text has no integer form and gives nothing.
std::optional<std::int64_t> integerOf(const FormatArgument& argument) {
    if (const auto* integer = std::get_if<std::int64_t>(&argument)) {
        return *integer;
    }
    if (const auto* real = std::get_if<double>(&argument)) {
        return static_cast<std::int64_t>(*real);
    }
    return std::nullopt;
}

std::optional<double> doubleOf(const FormatArgument& argument) {
    if (const auto* real = std::get_if<double>(&argument)) {
        return *real;
    }
    if (const auto* integer = std::get_if<std::int64_t>(&argument)) {
        return static_cast<double>(*integer);
    }
    return std::nullopt;
}

// Value must match the length modifier and the conversion, because snprintf takes its arguments
// unchecked: "ll" goes with long long or unsigned long long, and the empty modifier with int or
// double.
template <class Value>
std::string printed(const Placeholder& p, const char* lengthModifier, Value value) {
    const std::string conversion = "%" + p.flags + p.width + p.precision + lengthModifier + p.conversion;
    // The first call only measures; the second writes into a buffer of that length.
    const int length = std::snprintf(nullptr, 0, conversion.c_str(), value);
    if (length <= 0) {
        return "";
    }
    // One more char for the terminating zero that snprintf writes; the resize below drops it
    // again.
    std::string out(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(out.data(), out.size(), conversion.c_str(), value);
    out.resize(static_cast<std::size_t>(length));
    return out;
}

// The text of one placeholder; nothing when its conversion is unknown (the caller copies it as written).
std::optional<std::string> render(const Placeholder& p, const FormatArgument* argument) {
    switch (p.conversion) {
        case '@':
        case 's':
            return argument ? textOf(*argument) : std::string();
        case 'd':
        case 'i': {
            auto value = argument ? integerOf(*argument) : std::nullopt;
            return value ? printed(p, "ll", static_cast<long long>(*value)) : std::string();
        }
        case 'u':
        case 'x':
        case 'X':
        case 'o': {
            auto value = argument ? integerOf(*argument) : std::nullopt;
            // The unsigned cast shows a negative number as its 64-bit two's complement, so -1 with
            // "%x" prints sixteen f's.
            return value ? printed(p, "ll", static_cast<unsigned long long>(*value)) : std::string();
        }
        case 'c': {
            auto value = argument ? integerOf(*argument) : std::nullopt;
            return value ? printed(p, "", static_cast<int>(*value)) : std::string();
        }
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'a':
        case 'A': {
            auto value = argument ? doubleOf(*argument) : std::nullopt;
            return value ? printed(p, "", *value) : std::string();
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

std::string formatString(std::string_view format, const std::vector<FormatArgument>& arguments) {
    std::string result;
    result.reserve(format.size());
    std::size_t nextArgument = 0;
    std::size_t at = 0;
    while (at < format.size()) {
        const auto percent = format.find('%', at);
        // With no "%" left, percent is npos and the huge count is clamped by substr, so the rest
        // of the format is copied.
        result.append(format.substr(at, percent - at));
        if (percent == std::string_view::npos) {
            break;
        }
        if (percent + 1 < format.size() && format[percent + 1] == '%') {
            result.push_back('%');
            at = percent + 2;
            continue;
        }
        const auto placeholder = readPlaceholder(format, percent);
        // An incomplete placeholder, such as a "%5" at the end, or position 0: everything from its
        // "%" on is copied and formatting stops.
        if (!placeholder) {
            result.append(format.substr(percent));
            break;
        }
        // Positional and sequential placeholders count separately: "%2$@ %@" with the arguments a
        // and b gives "b a".
        const std::size_t index = placeholder->position ? *placeholder->position - 1 : nextArgument;
        const FormatArgument* argument = index < arguments.size() ? &arguments[index] : nullptr;
        if (auto text = render(*placeholder, argument)) {
            result += *text;
            // A sequential placeholder uses up its argument even when it wrote nothing, which
            // keeps later ones aligned. An unknown conversion does not, so the next placeholder
            // still gets that argument.
            if (!placeholder->position) {
                ++nextArgument;
            }
        } else {
            result.append(format.substr(percent, placeholder->end - percent));
        }
        at = placeholder->end;
    }
    return result;
}

}  // namespace vyn
