#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/TrackPoint.hpp"

namespace vyn {

// One trip's share of an upload, as read from the request body.
struct TripUpload {
    std::string id;
    std::optional<std::int64_t> startTime;
    std::optional<std::int64_t> endTime;
    std::optional<std::int64_t> falseTripDetectedAt;
    // (time, GPS on)
    std::vector<std::pair<std::int64_t, bool>> gpsStateChanges;
    std::vector<TrackPoint> events;
};

}  // namespace vyn
