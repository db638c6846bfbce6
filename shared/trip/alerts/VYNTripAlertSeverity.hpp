/*
 * Defines the alert severities and a table, in enum order, whose two texts for each one equal its
 * name.
 */
#pragma once

#include "EnumTable.hpp"

namespace vyn {

// Alert severities.
enum class VYNTripAlertSeverity { LOW, MEDIUM, HIGH };

template <>
struct EnumTraits<VYNTripAlertSeverity> {
    static constexpr std::array<EnumEntry<VYNTripAlertSeverity>, 3> entries = {{
        {VYNTripAlertSeverity::LOW, "LOW", "LOW"},
        {VYNTripAlertSeverity::MEDIUM, "MEDIUM", "MEDIUM"},
        {VYNTripAlertSeverity::HIGH, "HIGH", "HIGH"},
    }};
};

}  // namespace vyn
