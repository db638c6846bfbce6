#pragma once

#include "Home/Setting/View/ZMapConfigProtocol.hpp"

namespace vyn {

// The trip alerts map: starts over Bengaluru at zoom 17, zooms between 8 and the kit's maximum, draws the
// route and alert stretches 5 points wide and dashes the route 10 and 5.
class TripMapConfig : public ZMapConfigProtocol {
public:
    double lat = 12.972442;
    double lng = 77.580643;

    double defaultLat() const override { return lat; }
    double defaultLng() const override { return lng; }
    std::shared_ptr<UIImage> centerePinImage() const override { return nullptr; }
    float minZoom() const override { return 8; }
    std::vector<int> polylinePattern() const override { return {10, 5}; }
    std::shared_ptr<UIImage> pickupMarker() const override;
    bool removeRouteOnPositionChange() const override { return false; }
    bool minifyMapToShowAllMarkers() const override { return false; }
    UIEdgeInsets adjustFitInset() const override { return {140, 80, 80, 80}; }
    bool handleUserLocation() const override { return true; }
    UIColor polylineStrokeColor() const override;
    CGFloat polylineStrokeWidth() const override { return 5; }
};

}  // namespace vyn
