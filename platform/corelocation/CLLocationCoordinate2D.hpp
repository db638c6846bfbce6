#pragma once

namespace vyn {

using CLLocationDegrees = double;
// Metres.
using CLLocationDistance = double;

// A latitude and longitude in degrees (WGS 84). Plain value; (0, 0) by default.
struct CLLocationCoordinate2D {
    CLLocationDegrees latitude = 0;
    CLLocationDegrees longitude = 0;

    friend bool operator==(const CLLocationCoordinate2D&, const CLLocationCoordinate2D&) = default;
};

// True for latitudes within [-90, 90] and longitudes within [-180, 180].
bool CLLocationCoordinate2DIsValid(CLLocationCoordinate2D coordinate);

// Great-circle distance in metres (haversine on a sphere of the Earth's mean radius). Regions and distance
// filters are decided with it.
CLLocationDistance greatCircleDistance(CLLocationCoordinate2D from, CLLocationCoordinate2D to);

}  // namespace vyn
