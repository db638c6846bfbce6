/*
 * Encodes a route by rounding each coordinate to a whole number of 1e-5 degrees and writing its
 * difference from the previous point, latitude first. The first point is written as a difference
 * from 0, 0, and an empty route gives an empty text.
 */
#include "server/EncodedPolyline.hpp"

#include <cmath>
#include <cstdint>

namespace vyn {

namespace {

// The sign moves to the lowest bit so that small negative steps stay short: 1 becomes 2 and -1
// becomes 1. Groups go out lowest first, and 0x20 marks that another follows: 100 becomes 200,
// written as 8 with the mark and then 6, which is "gE".
void appendValue(std::int64_t delta, std::string& text) {
    std::uint64_t value = static_cast<std::uint64_t>(delta) << 1;
    if (delta < 0) {
        value = ~value;
    }
    while (value >= 0x20) {
        text.push_back(static_cast<char>((0x20 | (value & 0x1f)) + 63));
        value >>= 5;
    }
    text.push_back(static_cast<char>(value + 63));
}

std::int64_t e5(double degrees) {
    return std::llround(degrees * 1e5);
}

}  // namespace

std::string EncodedPolyline::encode(const std::vector<TrackPoint>& points) {
    std::string text;
    std::int64_t lastLat = 0;
    std::int64_t lastLng = 0;
    for (const auto& point : points) {
        // Rounding comes before the subtraction, so rounding errors do not add up along the route.
        const auto lat = e5(point.lat);
        const auto lng = e5(point.lng);
        appendValue(lat - lastLat, text);
        appendValue(lng - lastLng, text);
        lastLat = lat;
        lastLng = lng;
    }
    return text;
}

}  // namespace vyn
