#pragma once

#include "coregraphics/CGPoint.hpp"
#include "corelocation/CLLocationCoordinate2D.hpp"

namespace vyn {

// The map plane: at zoom z the world is 256 x 2^z points wide and as high, x growing east from the
// antimeridian and y growing south from about 85.05° N, where the projection is cut off.
class WebMercator {
public:
    static constexpr double kTileSize = 256;
    // WGS 84 equatorial radius, the sphere the projection is drawn on.
    static constexpr double kEarthRadius = 6'378'137;
    static constexpr double kMaxLatitude = 85.051128779806589;

    // The world's width in points at `zoom`.
    static double worldSize(double zoom);
    // Position on the plane at zoom 0 (0 to 256 on both axes).
    static CGPoint project(CLLocationCoordinate2D coordinate);
    static CLLocationCoordinate2D unproject(CGPoint point);
    // How many points `meters` span on the ground at `latitude`: the plane stretches distances by
    // 1 / cos(latitude).
    static double pointsForMeters(double meters, CLLocationDegrees latitude, double zoom);
};

}  // namespace vyn
