#pragma once

#include <memory>

#include "maps/GMSCameraPosition.hpp"
#include "maps/GMSMarker.hpp"
#include "uikit/UIView.hpp"

namespace vyn {

class GMSMapView;

// Hears of a map's camera and taps, on the main queue. Every method does nothing by default; a false answer
// lets the kit react as it does by itself.
class GMSMapViewDelegate {
public:
    virtual ~GMSMapViewDelegate() = default;

    // idleAt: the camera came to rest after a move.
    virtual void mapView(GMSMapView& mapView, const GMSCameraPosition& position) {
        (void)mapView;
        (void)position;
    }
    // True when the delegate handled the tap; false lets the kit centre the camera on the user.
    virtual bool didTapMyLocationButton(GMSMapView& mapView) {
        (void)mapView;
        return false;
    }
    // markerInfoWindow: the view to show as the marker's info window, or nullptr for the kit's own.
    virtual std::shared_ptr<UIView> mapViewMarkerInfoWindow(GMSMapView& mapView,
                                                            const std::shared_ptr<GMSMarker>& marker) {
        (void)mapView;
        (void)marker;
        return nullptr;
    }
    // didTap marker: true when the delegate handled the tap; false lets the kit select the marker, show its
    // info window and centre on it.
    virtual bool mapViewDidTap(GMSMapView& mapView, const std::shared_ptr<GMSMarker>& marker) {
        (void)mapView;
        (void)marker;
        return false;
    }
};

}  // namespace vyn
