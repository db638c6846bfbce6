/*
 * Defines the score bands and their name table.
 */
#pragma once

#include "EnumTable.hpp"

namespace vyn {

// Score bands.
enum class VYNScoreCategoryType { GOOD, BAD, AVERAGE, UNKNOWN };

template <>
struct EnumTraits<VYNScoreCategoryType> {
    // Keep these rows in declaration order, since the exported entries are looked up by ordinal:
    // AVERAGE is 2.
    static constexpr std::array<EnumEntry<VYNScoreCategoryType>, 4> entries = {{
        {VYNScoreCategoryType::GOOD, "GOOD", "GOOD"},
        {VYNScoreCategoryType::BAD, "BAD", "BAD"},
        {VYNScoreCategoryType::AVERAGE, "AVERAGE", "AVERAGE"},
        {VYNScoreCategoryType::UNKNOWN, "UNKNOWN", "UNKNOWN"},
    }};
};

}  // namespace vyn
