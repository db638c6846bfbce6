#pragma once

#include <optional>

#include "coregraphics/CGFloat.hpp"
#include "coregraphics/CGSize.hpp"
#include "maps/GMSCameraPosition.hpp"
#include "maps/GMSCoordinateBounds.hpp"

namespace vyn {

// A change of camera, applied by a map (at once or animated). A value.
class GMSCameraUpdate {
public:
    // The bounds centred in the map's padded area at the greatest zoom that shows them whole, `padding`
    // points in from every side. Bounds of a single point take the map's maximum zoom. A padded area with no
    // room left (a 0 x 0 view, or padding that eats it) keeps the zoom and only centres the bounds. Invalid
    // (empty) bounds leave the camera as it is.
    static GMSCameraUpdate fitBounds(const GMSCoordinateBounds& bounds, CGFloat padding = 0);
    // Moves the target, keeping zoom, bearing and viewing angle.
    static GMSCameraUpdate setTarget(CLLocationCoordinate2D target);

    // The camera this update leads to from `camera`, on a map whose padded area measures `viewport` and
    // whose zoom is limited to [minZoom, maxZoom].
    GMSCameraPosition apply(const GMSCameraPosition& camera, CGSize viewport, float minZoom,
                            float maxZoom) const;

private:
    GMSCameraUpdate() = default;

    std::optional<GMSCoordinateBounds> bounds_;
    CGFloat padding_ = 0;
    std::optional<CLLocationCoordinate2D> target_;
};

}  // namespace vyn
