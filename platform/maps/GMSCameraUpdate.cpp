#include "maps/GMSCameraUpdate.hpp"

#include <algorithm>
#include <cmath>

#include "maps/WebMercator.hpp"

namespace vyn {

GMSCameraUpdate GMSCameraUpdate::fitBounds(const GMSCoordinateBounds& bounds, CGFloat padding) {
    GMSCameraUpdate update;
    update.bounds_ = bounds;
    update.padding_ = padding;
    return update;
}

GMSCameraUpdate GMSCameraUpdate::setTarget(CLLocationCoordinate2D target) {
    GMSCameraUpdate update;
    update.target_ = target;
    return update;
}

GMSCameraPosition GMSCameraUpdate::apply(const GMSCameraPosition& camera, CGSize viewport, float minZoom,
                                         float maxZoom) const {
    GMSCameraPosition result = camera;
    if (target_) {
        result.target = *target_;
        return result;
    }
    if (!bounds_ || !bounds_->isValid()) {
        return result;
    }
    // Pass 1: centre the bounds on the plane (the midpoint of the projected corners, not of the degrees).
    const CGPoint northEast = WebMercator::project(bounds_->northEast());
    const CGPoint southWest = WebMercator::project(bounds_->southWest());
    result.target =
        WebMercator::unproject({(northEast.x + southWest.x) / 2, (northEast.y + southWest.y) / 2});

    // Pass 2: the greatest zoom at which the bounds fit the room left inside the padding.
    const double roomWidth = viewport.width - 2 * padding_;
    const double roomHeight = viewport.height - 2 * padding_;
    if (roomWidth <= 0 || roomHeight <= 0) {
        return result;
    }
    const double spanX = northEast.x - southWest.x;  // points at zoom 0
    const double spanY = southWest.y - northEast.y;
    double zoom = maxZoom;
    if (spanX > 0 || spanY > 0) {
        const double scale =
            std::min(spanX > 0 ? roomWidth / spanX : INFINITY, spanY > 0 ? roomHeight / spanY : INFINITY);
        zoom = std::log2(scale);
    }
    result.zoom =
        static_cast<float>(std::clamp(zoom, static_cast<double>(minZoom), static_cast<double>(maxZoom)));
    return result;
}

}  // namespace vyn
