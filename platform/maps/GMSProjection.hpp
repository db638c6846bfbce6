#pragma once

#include "coregraphics/CGRect.hpp"
#include "maps/GMSCameraPosition.hpp"

namespace vyn {

// Converts between coordinates and points of a map view for one camera: the camera's target sits at the
// centre of `viewport`, the part of the view left after the map's padding. Bearing and viewing angle do
// not change the projection. A value; a map hands out a new one for each camera.
class GMSProjection {
public:
    GMSProjection(GMSCameraPosition camera, CGRect viewport) : camera_(camera), viewport_(viewport) {}

    // pointForCoordinate: where `coordinate` appears in the view.
    CGPoint point(CLLocationCoordinate2D coordinate) const;
    // coordinateForPoint
    CLLocationCoordinate2D coordinate(CGPoint point) const;
    // points(forMeters:at:): how many points `meters` on the ground take at `coordinate`.
    double points(double meters, CLLocationCoordinate2D coordinate) const;

private:
    CGPoint centre() const;

    GMSCameraPosition camera_;
    CGRect viewport_;
};

}  // namespace vyn
