#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "json/JsonField.hpp"
#include "trip/uploader/EventDataVO.hpp"
#include "trip/uploader/GPSStateVO.hpp"

namespace vyn {

// One trip's share of an upload body. Written in field order: "end_time" comes before "start_time".
struct TripDataVO {
    std::optional<std::string> id;
    // Epoch milliseconds of the trip's end, start and false-trip detection.
    std::optional<std::int64_t> endTime;
    std::optional<std::int64_t> startTime;
    std::optional<std::int64_t> falseTripDetectedAt;
    std::optional<std::vector<GPSStateVO>> gpsStateChange;
    std::optional<std::vector<EventDataVO>> events;

    bool operator==(const TripDataVO&) const = default;
    std::int32_t hash() const;
    // "TripDataVO(id=..., endTime=..., startTime=..., falseTripDetectedAt=..., gpsStateChange=[...],
    // events=[...])".
    std::string description() const;

    static constexpr auto jsonFields() {
        return std::tuple{jsonOptional("id", &TripDataVO::id),
                          jsonOptional("end_time", &TripDataVO::endTime),
                          jsonOptional("start_time", &TripDataVO::startTime),
                          jsonOptional("false_trip_detected_at", &TripDataVO::falseTripDetectedAt),
                          jsonOptional("gps_state_change", &TripDataVO::gpsStateChange),
                          jsonOptional("events", &TripDataVO::events)};
    }
};

}  // namespace vyn
