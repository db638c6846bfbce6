#pragma once

#include <array>

#include "EnumTable.hpp"

namespace vyn {

// The kind of a stored trip point, kept in tripPoint.eventType as the entry's name. LOCATION, the first
// entry, is also the column's default.
enum class EventType {
    LOCATION,
    START_TRIP,
    END_TRIP,
    FALSE_TRIP,
    GPS_ON,
    GPS_OFF,
};

template <>
struct EnumTraits<EventType> {
    static constexpr std::array<EnumEntry<EventType>, 6> entries = {{
        {EventType::LOCATION, "LOCATION", "LOCATION"},
        {EventType::START_TRIP, "START_TRIP", "START_TRIP"},
        {EventType::END_TRIP, "END_TRIP", "END_TRIP"},
        {EventType::FALSE_TRIP, "FALSE_TRIP", "FALSE_TRIP"},
        {EventType::GPS_ON, "GPS_ON", "GPS_ON"},
        {EventType::GPS_OFF, "GPS_OFF", "GPS_OFF"},
    }};
};

}  // namespace vyn
