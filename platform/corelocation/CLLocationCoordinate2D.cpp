/*
 * Checks coordinates given in degrees and measures the distance between two of them over a sphere,
 * without validating them first.
 */
#include "corelocation/CLLocationCoordinate2D.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vyn {

namespace {

constexpr double kEarthMeanRadius = 6'371'008.8;

double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

}  // namespace

bool CLLocationCoordinate2DIsValid(CLLocationCoordinate2D coordinate) {
    // NaN fails both comparisons, so it counts as invalid.
    return std::abs(coordinate.latitude) <= 90.0 && std::abs(coordinate.longitude) <= 180.0;
}

CLLocationDistance greatCircleDistance(CLLocationCoordinate2D from, CLLocationCoordinate2D to) {
    const double lat1 = radians(from.latitude);
    const double lat2 = radians(to.latitude);
    const double dLat = lat2 - lat1;
    const double dLng = radians(to.longitude - from.longitude);
    const double h = std::sin(dLat / 2) * std::sin(dLat / 2) +
                     std::cos(lat1) * std::cos(lat2) * std::sin(dLng / 2) * std::sin(dLng / 2);
    // Rounding can lift h just above 1 for nearly opposite points, where asin would return NaN;
    // the clamp caps the result at half the circumference, about 20,015 km.
    return 2 * kEarthMeanRadius * std::asin(std::min(1.0, std::sqrt(h)));
}

}  // namespace vyn
