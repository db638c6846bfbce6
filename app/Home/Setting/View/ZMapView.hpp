#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Home/Setting/View/AlertSeverity.hpp"
#include "Home/Setting/View/ZMapConfigProtocol.hpp"
#include "Home/Setting/View/ZMapViewDelegate.hpp"
#include "Live/TripScore/AlertState.hpp"
#include "Location/VYNLocationManagerDelegate.hpp"
#include "corelocation/CLLocation.hpp"
#include "maps/GMSAddress.hpp"
#include "maps/GMSError.hpp"
#include "maps/GMSMapView.hpp"
#include "maps/GMSMapViewDelegate.hpp"
#include "uikit/UIImageView.hpp"

namespace vyn {

// One map of the map kit for the app layer, built from a configuration: the camera and zoom limits, the
// style, the user's location when the configuration and the location permission allow it, the trip route
// with its start and end markers, alert stretches and alert markers, and a dark info window for every
// marker. Tells its owner of camera idles, location updates and my-location taps. Takes the location
// manager's delegate place when made. Main thread only.
class ZMapView : public UIView, public GMSMapViewDelegate, public VYNLocationManagerDelegate {
    struct Passkey {};

public:
    // Exactly one of the two is set.
    using GeocodeCompletion = std::function<void(std::optional<GMSAddress>, std::optional<GMSError>)>;

    // A map view of zero size over a new kit map; the owner sizes it.
    static std::shared_ptr<ZMapView> create(std::shared_ptr<const ZMapConfigProtocol> config);
    ZMapView(Passkey, std::shared_ptr<const ZMapConfigProtocol> config);
    ~ZMapView() override;

    std::shared_ptr<GMSMapView> googleMapView() const { return googleMapView_.lock(); }
    std::shared_ptr<UIImageView> mapCenterPinImage() const { return mapCenterPinImage_.lock(); }
    std::shared_ptr<ZMapViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<ZMapViewDelegate> delegate) { delegate_ = std::move(delegate); }
    const std::shared_ptr<GMSPolyline>& routePath() const { return routePath_; }
    const std::shared_ptr<GMSMarker>& pickupMarker() const { return pickupMarker_; }
    const std::shared_ptr<GMSMarker>& dropoffMarker() const { return dropoffMarker_; }
    const std::shared_ptr<GMSMarker>& alertMarker() const { return alertMarker_; }
    const ZMapConfigProtocol& mapConfig() const { return *mapConfig_; }

    // Camera.
    void setCameraPostionForRoute(const GMSPath& route);
    void setZoomLevel(float zoom);
    void setAngle(double angle);
    void setCameraPosition(CLLocationCoordinate2D coordinate);
    void setCurrentLocation();
    CLLocation getCurrentLocation() const;

    // Bottom inset; with a route drawn the route is fitted again, `boundPadding` in from every side.
    void addBottomPaddingToMap(CGFloat padding);
    void removePadding();

    // Shows the user's location (when allowed) and tells the owner.
    virtual void handleUserLocation();

    // Replaces the route and its start and end markers and fits the camera to it. An undecodable route
    // leaves none. `duration`, `mainPolyline` and `severity` change nothing drawn.
    virtual void drawRoute(const std::string& route, CLLocationCoordinate2D origin,
                           CLLocationCoordinate2D destination, const std::string& duration, bool mainPolyline,
                           std::optional<AlertSeverity> severity);
    // A stretch coloured by severity; the caller keeps it. nullptr for an undecodable route.
    virtual std::shared_ptr<GMSPolyline> drawAlertRoute(const std::string& route, AlertSeverity severity);
    virtual void removeRoute();
    // A new alert marker on the map; the earlier ones stay.
    virtual std::shared_ptr<GMSMarker> createAlertMarker(CLLocationCoordinate2D location,
                                                         AlertState alertType, AlertSeverity alertSeverity,
                                                         const std::string& title,
                                                         const std::string& subtitle);

    // The first address found for the coordinate; a failure, or an answer without an address, is handed
    // over as an error. Called once, later.
    static void reverseGeocodeCoordinate(CLLocationCoordinate2D coordinate, GeocodeCompletion completion);

    // GMSMapViewDelegate.
    void mapView(GMSMapView& mapView, const GMSCameraPosition& position) override;
    bool didTapMyLocationButton(GMSMapView& mapView) override;
    std::shared_ptr<UIView> mapViewMarkerInfoWindow(GMSMapView& mapView,
                                                    const std::shared_ptr<GMSMarker>& marker) override;
    bool mapViewDidTap(GMSMapView& mapView, const std::shared_ptr<GMSMarker>& marker) override;

    // VYNLocationManagerDelegate.
    void locationManager(VYNLocationManager& manager, const std::vector<CLLocation>& locations) override;
    void didEnterHome() override {}
    void didExitHome() override {}

private:
    void initialize();
    void setupGoogleMaps();
    void applyStyle(GMSMapView& map) const;
    void addCenterPin();
    void setPathSpan();
    void createPickupMarker(CLLocationCoordinate2D location);
    void createDropOffMarker(CLLocationCoordinate2D location);
    // Location services on and the app authorised, "when in use" or "always".
    static bool locationAllowed();

    std::weak_ptr<GMSMapView> googleMapView_;
    std::weak_ptr<UIImageView> mapCenterPinImage_;
    std::weak_ptr<ZMapViewDelegate> delegate_;
    std::shared_ptr<GMSPolyline> routePath_;
    std::shared_ptr<GMSMarker> pickupMarker_;
    std::shared_ptr<GMSMarker> dropoffMarker_;
    std::shared_ptr<GMSMarker> alertMarker_;
    const std::shared_ptr<const ZMapConfigProtocol> mapConfig_;
};

}  // namespace vyn
