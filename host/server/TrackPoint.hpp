#pragma once

#include <cstdint>

namespace vyn {

// One recorded position of a trip: when (epoch milliseconds) and where (degrees).
struct TrackPoint {
    std::int64_t time = 0;
    double lat = 0;
    double lng = 0;
};

}  // namespace vyn
