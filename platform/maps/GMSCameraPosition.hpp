#pragma once

#include "corelocation/CLLocationCoordinate2D.hpp"

namespace vyn {

// The kit's zoom limits: zoom z shows the world 256 x 2^z points wide.
inline constexpr float kGMSMinZoomLevel = 2;
inline constexpr float kGMSMaxZoomLevel = 21;

// Where a map looks: the coordinate at the centre of its (padded) view, the zoom, the bearing in degrees
// clockwise from north and the viewing angle in degrees from straight down. A value.
struct GMSCameraPosition {
    CLLocationCoordinate2D target;
    float zoom = 0;
    double bearing = 0;
    double viewingAngle = 0;

    static GMSCameraPosition camera(CLLocationDegrees latitude, CLLocationDegrees longitude, float zoom) {
        return {{latitude, longitude}, zoom, 0, 0};
    }

    bool operator==(const GMSCameraPosition&) const = default;
};

}  // namespace vyn
