#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "coregraphics/CGFloat.hpp"
#include "foundation/URL.hpp"
#include "uikit/UIColor.hpp"
#include "uikit/UIEdgeInsets.hpp"
#include "uikit/UIImage.hpp"

namespace vyn {

// The values a map view builds its map from and draws its route with. Read only; a map view keeps its
// configuration for life. Seven values have no default; a configuration may replace any other.
class ZMapConfigProtocol {
public:
    virtual ~ZMapConfigProtocol() = default;

    // The map-service API key: a run-time setting of the build (VYN_MAPS_API_KEY), the empty text when unset.
    virtual std::string key() const;
    virtual double defaultLat() const = 0;
    virtual double defaultLng() const = 0;
    virtual std::shared_ptr<UIImage> centerePinImage() const { return nullptr; }
    virtual CGFloat defaultPadding() const;
    // The bundle's "RUKMapStyle.json", looked up at every read; nothing (and a log line) when it is missing.
    virtual std::optional<URL> styleJson() const;
    virtual float defaultZoom() const { return 17; }
    virtual float minZoom() const = 0;
    virtual float maxZoom() const;
    virtual double defaultAngle() const { return 0; }
    virtual CGFloat polygonStrokeWidth() const;
    virtual UIColor polygonStrokeColor() const;
    virtual UIColor polygonFillColor() const;
    virtual CGFloat polylineStrokeWidth() const;
    virtual UIColor polylineStrokeColor() const;
    virtual std::shared_ptr<UIImage> pickupMarker() const;
    virtual CGFloat boundPadding() const { return 100; }
    // Dash then gap length of the route; at least two entries.
    virtual std::vector<int> polylinePattern() const = 0;
    virtual bool removeRouteOnPositionChange() const = 0;
    virtual bool minifyMapToShowAllMarkers() const = 0;
    virtual UIEdgeInsets adjustFitInset() const = 0;
    // Whether the user's location dot and the my-location button may show.
    virtual bool handleUserLocation() const { return true; }
};

}  // namespace vyn
