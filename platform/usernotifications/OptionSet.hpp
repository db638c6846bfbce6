#pragma once

#include <type_traits>

namespace vyn {

// Bit-set operators for the option enums of this folder; an enum opts in by specialising IsOptionSet.
template <class Options>
struct IsOptionSet : std::false_type {};

template <class Options>
requires IsOptionSet<Options>::value constexpr Options operator|(Options a, Options b) {
    using Raw = std::underlying_type_t<Options>;
    return static_cast<Options>(static_cast<Raw>(a) | static_cast<Raw>(b));
}

// Whether every option of `option` is in `set`.
template <class Options>
requires IsOptionSet<Options>::value constexpr bool contains(Options set, Options option) {
    using Raw = std::underlying_type_t<Options>;
    return (static_cast<Raw>(set) & static_cast<Raw>(option)) == static_cast<Raw>(option);
}

}  // namespace vyn
