#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vyn {

// Name/value pairs in the order given, repeated names kept: query parameters and header fields.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

// Compares without regard to ASCII case, as field names and charset names compare.
bool equalsIgnoringAsciiCase(std::string_view left, std::string_view right);

// The value of the first field named `name`, comparing names without regard to case (as header names
// compare); nothing when there is none.
std::optional<std::string> firstFieldIgnoringCase(const HttpFields& fields, std::string_view name);

}  // namespace vyn
