#pragma once

#include "EnumTable.hpp"

namespace vyn {

// Alert kinds. Three of the four serial names differ from the entry names.
enum class VYNTripAlertType { HARDBRAKING, OVERSPEEDING, RAPIDACC, DRIVESAFELY };

template <>
struct EnumTraits<VYNTripAlertType> {
    static constexpr std::array<EnumEntry<VYNTripAlertType>, 4> entries = {{
        {VYNTripAlertType::HARDBRAKING, "HARDBRAKING", "HARD_BRAKING"},
        {VYNTripAlertType::OVERSPEEDING, "OVERSPEEDING", "OVER_SPEEDING"},
        {VYNTripAlertType::RAPIDACC, "RAPIDACC", "HARD_ACCELERATION"},
        {VYNTripAlertType::DRIVESAFELY, "DRIVESAFELY", "DRIVE_SAFELY"},
    }};
};

}  // namespace vyn
