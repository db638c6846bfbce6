/*
 * Lists the kinds of car and gives each its texts.
 */
#pragma once

#include "EnumTable.hpp"

namespace vyn {

// Kinds of car.
enum class VYNVehicleType { SUV, HATCHBACK, SEDAN };

template <>
struct EnumTraits<VYNVehicleType> {
    // The size is written out: a fourth entry needs it raised to compile.
    static constexpr std::array<EnumEntry<VYNVehicleType>, 3> entries = {{
        {VYNVehicleType::SUV, "SUV", "SUV"},
        {VYNVehicleType::HATCHBACK, "HATCHBACK", "HATCHBACK"},
        {VYNVehicleType::SEDAN, "SEDAN", "SEDAN"},
    }};
};

}  // namespace vyn
