#pragma once

#include <string>
#include <vector>

#include "server/TrackPoint.hpp"

namespace vyn {

// The map service's encoded-polyline text of a route, as the trip replies carry it: each coordinate in
// 1e-5 degrees, as the zig-zag difference from the one before, in five-bit groups offset into printable text.
class EncodedPolyline {
public:
    static std::string encode(const std::vector<TrackPoint>& points);
};

}  // namespace vyn
