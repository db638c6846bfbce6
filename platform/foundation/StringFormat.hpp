#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vyn {

// One argument of formatString: a text or a number.
using FormatArgument = std::variant<std::string, std::int64_t, double>;

// The platform's string formatting with no locale: "%@" takes the next argument's text form (a number in
// its shortest decimal form), "%d" "%i" "%ld" "%lld" "%u" "%x" "%X" "%o" take integers, "%f" "%e" "%g" take
// doubles (flags, width and precision as printf), "%s" takes a text, "%%" is a percent sign, and "%2$@"
// picks an argument by position. A placeholder without a matching argument writes nothing; an unknown
// conversion is copied as written. Never fails.
std::string formatString(std::string_view format, const std::vector<FormatArgument>& arguments);

}  // namespace vyn
