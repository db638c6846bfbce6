#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "corelocation/CLLocation.hpp"
#include "maps/GMSCameraPosition.hpp"
#include "maps/GMSCameraUpdate.hpp"
#include "maps/GMSMapStyle.hpp"
#include "maps/GMSMapViewDelegate.hpp"
#include "maps/GMSMarker.hpp"
#include "maps/GMSPolyline.hpp"
#include "maps/GMSProjection.hpp"
#include "maps/GMSUISettings.hpp"
#include "maps/MapSnapshotContent.hpp"
#include "uikit/UIEdgeInsets.hpp"
#include "uikit/UIView.hpp"

namespace vyn {

// A map: a camera over the Web Mercator plane, the overlays set on it, the user's location dot, a style.
// There are no tiles: a snapshot is the style's land colour with the polylines, markers and location dot
// projected at the camera (the renderer reads them from here).
//
// Camera: the zoom always stays within [minZoom, maxZoom]; the target sits at the centre of the view less
// its padding. Setting the camera takes effect at once (and drops queued animations); `animate...` returns at
// once and applies its change on a later turn of the main queue, in the order asked. Either way the delegate
// hears `idleAt` once, after the changes asked for in one turn are applied.
//
// Taps (user events for tests and the host): a marker tap, unless the delegate handles it, selects the
// marker, asks the delegate for its info window and centres on it; a my-location button tap, unless the
// delegate handles it, centres on the user. Main thread only.
class GMSMapView : public UIView {
public:
    GMSMapView(const CGRect& frame, const GMSCameraPosition& camera);
    static std::shared_ptr<GMSMapView> mapWithFrame(const CGRect& frame, const GMSCameraPosition& camera) {
        return std::make_shared<GMSMapView>(frame, camera);
    }
    ~GMSMapView() override;

    std::shared_ptr<GMSMapViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<GMSMapViewDelegate> delegate) { delegate_ = std::move(delegate); }

    const GMSCameraPosition& camera() const { return camera_; }
    void setCamera(const GMSCameraPosition& camera);
    void animateWithCameraUpdate(const GMSCameraUpdate& update);
    void animateToZoom(float zoom);
    void animateToViewingAngle(double viewingAngle);

    float minZoom() const { return minZoom_; }
    float maxZoom() const { return maxZoom_; }
    // Limits the zoom (and pulls the camera within); a minimum above the maximum is refused.
    void setMinZoom(float minZoom, float maxZoom);

    UIEdgeInsets padding() const { return padding_; }
    void setPadding(const UIEdgeInsets& padding) { padding_ = padding; }
    // The part of the view the camera centres on: the bounds less the padding.
    CGRect paddedBounds() const { return padding_.inset(bounds()); }
    GMSProjection projection() const { return GMSProjection(camera_, paddedBounds()); }

    const std::optional<GMSMapStyle>& mapStyle() const { return mapStyle_; }
    void setMapStyle(std::optional<GMSMapStyle> style) { mapStyle_ = std::move(style); }
    // The colour of land: the style's, else the kit's own.
    UIColor landColor() const;

    bool isMyLocationEnabled() const { return myLocationEnabled_; }
    void setMyLocationEnabled(bool enabled) { myLocationEnabled_ = enabled; }
    GMSUISettings& settings() { return settings_; }
    const GMSUISettings& settings() const { return settings_; }
    // Where the user is, while the my-location layer is on and a location is known.
    std::optional<CLLocation> myLocation() const;
    // The location the map's location source reports (set by tests and the host).
    void setMyLocation(std::optional<CLLocation> location) { myLocation_ = std::move(location); }

    // Overlays on the map, bottom first.
    std::vector<std::shared_ptr<GMSPolyline>> polylines() const;
    std::vector<std::shared_ptr<GMSMarker>> markers() const;
    const std::shared_ptr<GMSMarker>& selectedMarker() const { return selectedMarker_; }
    // Selects a marker of this map (asking the delegate for its info window) or clears the selection.
    void setSelectedMarker(const std::shared_ptr<GMSMarker>& marker);
    // The delegate's info window for the selected marker; nullptr when the kit's own shows (or none).
    const std::shared_ptr<UIView>& infoWindow() const { return infoWindow_; }

    // What a snapshot of the map shows now, projected at the current camera.
    MapSnapshotContent snapshotContent() const;

    // Paints what `snapshotContent()` holds: the land, the strokes (only where the context's clip reaches),
    // each marker's icon view (or the kit's pin), the location dot and, above all, the delegate's info window
    // over the selected marker. Icon views and the info window are laid out first. Like the platform's map,
    // the view clips what it draws to its bounds.
    void draw(const CGRect& rect) override;

    // The user taps `marker` (one of this map's).
    void tapMarker(const std::shared_ptr<GMSMarker>& marker);
    // The user taps the my-location button; ignored while the button is not shown.
    void tapMyLocationButton();

private:
    friend class GMSOverlay;

    void addOverlay(const std::shared_ptr<GMSOverlay>& overlay);
    void removeOverlay(const GMSOverlay* overlay);
    // Queues a camera change for the next turn.
    void animate(std::function<GMSCameraPosition(const GMSCameraPosition&)> change);
    // Applies the queued changes and reports the camera idle, on a later turn.
    void scheduleSettle();
    void settle();
    void moveCamera(GMSCameraPosition camera);
    GMSCameraPosition clamped(GMSCameraPosition camera) const;
    // The markers, the location dot and the info window of a snapshot.
    void collectOverlays(MapSnapshotContent& content) const;

    std::weak_ptr<GMSMapViewDelegate> delegate_;
    GMSCameraPosition camera_;
    float minZoom_ = kGMSMinZoomLevel;
    float maxZoom_ = kGMSMaxZoomLevel;
    UIEdgeInsets padding_;
    std::optional<GMSMapStyle> mapStyle_;
    bool myLocationEnabled_ = false;
    GMSUISettings settings_;
    std::optional<CLLocation> myLocation_;
    std::vector<std::shared_ptr<GMSOverlay>> overlays_;
    std::shared_ptr<GMSMarker> selectedMarker_;
    std::shared_ptr<UIView> infoWindow_;
    std::vector<std::function<GMSCameraPosition(const GMSCameraPosition&)>> animations_;
    bool settlePending_ = false;
};

}  // namespace vyn
