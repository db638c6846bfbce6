/*
 * Converts by way of the zoom-0 plane: differences from the camera target are scaled by 2^zoom
 * around the viewport's centre, and the reverse divides by the same factor.
 */
#include "maps/GMSProjection.hpp"

#include <cmath>

#include "maps/WebMercator.hpp"

namespace vyn {

CGPoint GMSProjection::centre() const {
    return {viewport_.origin.x + viewport_.size.width / 2, viewport_.origin.y + viewport_.size.height / 2};
}

CGPoint GMSProjection::point(CLLocationCoordinate2D coordinate) const {
    // At zoom 3 the scale is 8, so a place 2 plane units east of the target lands 16 points right
    // of the middle.
    const double scale = std::exp2(camera_.zoom);
    const CGPoint at = WebMercator::project(coordinate);
    const CGPoint target = WebMercator::project(camera_.target);
    const CGPoint middle = centre();
    return {middle.x + (at.x - target.x) * scale, middle.y + (at.y - target.y) * scale};
}

CLLocationCoordinate2D GMSProjection::coordinate(CGPoint point) const {
    const double scale = std::exp2(camera_.zoom);
    const CGPoint target = WebMercator::project(camera_.target);
    const CGPoint middle = centre();
    return WebMercator::unproject(
        {target.x + (point.x - middle.x) / scale, target.y + (point.y - middle.y) / scale});
}

double GMSProjection::points(double meters, CLLocationCoordinate2D coordinate) const {
    return WebMercator::pointsForMeters(meters, coordinate.latitude, camera_.zoom);
}

}  // namespace vyn
