#pragma once

#include <memory>
#include <vector>

#include "Home/Setting/View/ZMapConfigProtocol.hpp"

namespace vyn {

// The picker's map: opens at the given coordinate with the location marker as its centre pin, zoom 8 to
// 21, and the user's location when allowed.
class LocationSearchMapConfig : public ZMapConfigProtocol {
public:
    LocationSearchMapConfig(double defaultLat, double defaultLng) : lat(defaultLat), lng(defaultLng) {}

    double lat = 12.972442;
    double lng = 77.580643;

    double defaultLat() const override { return lat; }
    double defaultLng() const override { return lng; }
    std::shared_ptr<UIImage> centerePinImage() const override;
    float minZoom() const override { return 8; }
    std::shared_ptr<UIImage> pickupMarker() const override;
    std::vector<int> polylinePattern() const override { return {10, 5}; }
    bool removeRouteOnPositionChange() const override { return false; }
    bool minifyMapToShowAllMarkers() const override { return false; }
    UIEdgeInsets adjustFitInset() const override { return {140, 80, 80, 80}; }
    bool handleUserLocation() const override { return true; }
};

}  // namespace vyn
