/*
 * Lists the kinds of saved place and gives each its texts.
 */
#pragma once

#include "EnumTable.hpp"

namespace vyn {

// Kinds of saved place.
enum class ZAddressType { HOME, WORK };

template <>
struct EnumTraits<ZAddressType> {
    // A further kind needs this size raised.
    static constexpr std::array<EnumEntry<ZAddressType>, 2> entries = {{
        {ZAddressType::HOME, "HOME", "HOME"},
        {ZAddressType::WORK, "WORK", "WORK"},
    }};
};

}  // namespace vyn
