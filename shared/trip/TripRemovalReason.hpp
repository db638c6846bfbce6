/*
 * Lists the reasons for removing a trip and ties each one to its texts through an EnumTraits
 * table. Enum and table stand in the same order, and both texts of a row equal the entry's name.
 */
#pragma once

#include "EnumTable.hpp"

namespace vyn {

// Why a driver removes a wrongly detected trip; the serial name is the entry name.
enum class TripRemovalReason {
    TRAIN,
    BUS,
    TWO_WHEELER,
    CAB_AUTO_RICKSHAW_SIMILAR,
    WALK_RUN,
    METRO,
    SOMEONE_ELSE_DRIVING,
    APP_DETECTED_FALSE_TRIP,
};

template <>
struct EnumTraits<TripRemovalReason> {
    // The size is written out, so a new reason needs a row here and a size of 9; a ninth row alone
    // does not compile.
    static constexpr std::array<EnumEntry<TripRemovalReason>, 8> entries = {{
        {TripRemovalReason::TRAIN, "TRAIN", "TRAIN"},
        {TripRemovalReason::BUS, "BUS", "BUS"},
        {TripRemovalReason::TWO_WHEELER, "TWO_WHEELER", "TWO_WHEELER"},
        {TripRemovalReason::CAB_AUTO_RICKSHAW_SIMILAR, "CAB_AUTO_RICKSHAW_SIMILAR",
         "CAB_AUTO_RICKSHAW_SIMILAR"},
        {TripRemovalReason::WALK_RUN, "WALK_RUN", "WALK_RUN"},
        {TripRemovalReason::METRO, "METRO", "METRO"},
        {TripRemovalReason::SOMEONE_ELSE_DRIVING, "SOMEONE_ELSE_DRIVING", "SOMEONE_ELSE_DRIVING"},
        {TripRemovalReason::APP_DETECTED_FALSE_TRIP, "APP_DETECTED_FALSE_TRIP", "APP_DETECTED_FALSE_TRIP"},
    }};
};

}  // namespace vyn
