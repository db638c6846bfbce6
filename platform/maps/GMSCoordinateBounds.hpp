#pragma once

#include "corelocation/CLLocationCoordinate2D.hpp"
#include "maps/GMSPath.hpp"

namespace vyn {

// The smallest latitude/longitude box around some coordinates; invalid while it holds none. Boxes that
// cross the antimeridian are not made: longitudes are compared as numbers. A value.
class GMSCoordinateBounds {
public:
    GMSCoordinateBounds() = default;
    GMSCoordinateBounds(CLLocationCoordinate2D a, CLLocationCoordinate2D b);
    explicit GMSCoordinateBounds(const GMSPath& path);

    bool isValid() const { return valid_; }
    CLLocationCoordinate2D northEast() const { return northEast_; }
    CLLocationCoordinate2D southWest() const { return southWest_; }

    GMSCoordinateBounds includingCoordinate(CLLocationCoordinate2D coordinate) const;
    bool containsCoordinate(CLLocationCoordinate2D coordinate) const;

    bool operator==(const GMSCoordinateBounds&) const = default;

private:
    bool valid_ = false;
    CLLocationCoordinate2D northEast_;
    CLLocationCoordinate2D southWest_;
};

}  // namespace vyn
