#pragma once

#include "corelocation/CLAuthorizationStatus.hpp"

namespace vyn {

class ZMapView;

// The owner of a map view; held weakly.
class ZMapViewDelegate {
public:
    virtual ~ZMapViewDelegate() = default;

    // The camera came to rest (idle is always true).
    virtual void mapViewDidChangePosition(ZMapView& mapView, bool idle) = 0;
    // A location update arrived while the user's location may show.
    virtual void mapViewLocationUpdated(ZMapView& mapView) = 0;
    // Never called by the map view.
    virtual void mapView(ZMapView& mapView, CLAuthorizationStatus locationAuthorizationChanged) = 0;
    virtual void mapViewDidTapMyLocationButton(ZMapView& mapView) = 0;
};

}  // namespace vyn
