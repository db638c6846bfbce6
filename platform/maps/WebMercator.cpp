/*
 * Converts between degrees and the square zoom-0 plane, and scales ground lengths to points at a
 * given zoom.
 */
#include "maps/WebMercator.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vyn {

double WebMercator::worldSize(double zoom) {
    return kTileSize * std::exp2(zoom);
}

CGPoint WebMercator::project(CLLocationCoordinate2D coordinate) {
    // The logarithm below grows without bound towards the poles, so the clamp keeps y within 0 to
    // 256.
    const double latitude =
        std::clamp(coordinate.latitude, -kMaxLatitude, kMaxLatitude) * std::numbers::pi / 180;
    const double x = (coordinate.longitude + 180) / 360;
    // At the equator the tangent is 1 and its logarithm 0, giving 0.5 and so y = 128.
    const double y = 0.5 - std::log(std::tan(std::numbers::pi / 4 + latitude / 2)) / (2 * std::numbers::pi);
    return {x * kTileSize, y * kTileSize};
}

CLLocationCoordinate2D WebMercator::unproject(CGPoint point) {
    const double x = point.x / kTileSize;
    const double y = point.y / kTileSize;
    const double latitude = 2 * std::atan(std::exp((0.5 - y) * 2 * std::numbers::pi)) - std::numbers::pi / 2;
    return {latitude * 180 / std::numbers::pi, x * 360 - 180};
}

double WebMercator::pointsForMeters(double meters, CLLocationDegrees latitude, double zoom) {
    const double circumference = 2 * std::numbers::pi * kEarthRadius;
    // At latitude 60 the cosine is 0.5, so a length takes twice the points it takes at the
    // equator.
    return meters * worldSize(zoom) / (circumference * std::cos(latitude * std::numbers::pi / 180));
}

}  // namespace vyn
