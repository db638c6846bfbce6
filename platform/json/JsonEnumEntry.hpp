#pragma once

#include <string_view>

namespace vyn {

// One entry of an enumeration as JSON knows it: by its name. An enumeration becomes readable and writable by
// declaring, beside it, a function found by argument-dependent lookup that lists every entry:
//
//     constexpr std::array<JsonEnumEntry<Severity>, 2> jsonEnumEntries(Severity) {
//         return {{{Severity::LOW, "LOW"}, {Severity::HIGH, "HIGH"}}};
//     }
template <typename E>
struct JsonEnumEntry {
    E value;
    std::string_view name;
};

}  // namespace vyn
