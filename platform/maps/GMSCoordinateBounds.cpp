/*
 * Grows a latitude/longitude box one coordinate at a time: both constructors fold their input
 * through `includingCoordinate`, which returns an enlarged copy and leaves its own box unchanged.
 */
#include "maps/GMSCoordinateBounds.hpp"

#include <algorithm>

namespace vyn {

// The corners may come in any order: (1, 5) and (3, 2) give north-east (3, 5) and south-west (1,
// 2).
GMSCoordinateBounds::GMSCoordinateBounds(CLLocationCoordinate2D a, CLLocationCoordinate2D b) {
    *this = includingCoordinate(a).includingCoordinate(b);
}

GMSCoordinateBounds::GMSCoordinateBounds(const GMSPath& path) {
    for (const auto& coordinate : path.coordinates()) {
        *this = includingCoordinate(coordinate);
    }
}

GMSCoordinateBounds GMSCoordinateBounds::includingCoordinate(CLLocationCoordinate2D coordinate) const {
    GMSCoordinateBounds bounds = *this;
    // The first coordinate becomes both corners; otherwise the unset corners would take part in
    // the min and max.
    if (!valid_) {
        bounds.valid_ = true;
        bounds.northEast_ = coordinate;
        bounds.southWest_ = coordinate;
        return bounds;
    }
    bounds.northEast_ = {std::max(northEast_.latitude, coordinate.latitude),
                         std::max(northEast_.longitude, coordinate.longitude)};
    bounds.southWest_ = {std::min(southWest_.latitude, coordinate.latitude),
                         std::min(southWest_.longitude, coordinate.longitude)};
    return bounds;
}

bool GMSCoordinateBounds::containsCoordinate(CLLocationCoordinate2D coordinate) const {
    // Points on the edges count as inside, and an invalid box contains nothing.
    return valid_ && coordinate.latitude >= southWest_.latitude &&
           coordinate.latitude <= northEast_.latitude && coordinate.longitude >= southWest_.longitude &&
           coordinate.longitude <= northEast_.longitude;
}

}  // namespace vyn
