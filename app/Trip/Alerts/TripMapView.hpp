#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UIKit/UIViews/ZUIView.hpp"
#include "maps/GMSMarker.hpp"
#include "maps/GMSPolyline.hpp"
#include "vyncore/VynCoreVYNAlertsVO.hpp"

namespace vyn {

class ZMapView;

// The map half of the alerts screen: the trip's route with its start and end, one marker per located alert
// and one coloured stretch per alert with a range. The map is built once, by config; a filter change
// redraws only the alerts.
class TripMapView : public ZUIView {
public:
    using Alerts = std::vector<std::shared_ptr<VynCoreVYNAlertsVO>>;

    explicit TripMapView(const CGRect& frame = CGRect::zero());

    // Keeps the route and alerts and builds the map with the route; once per instance.
    void config(std::optional<std::string> route, Alerts alerts);
    void refreshAlerts(Alerts alerts);
    // Takes the alert markers and stretches off the map; the route stays.
    void removeAllMarkers();
    // Places the markers, then the stretches, of the kept alerts.
    void refreshTripMarkers();

    const std::shared_ptr<ZMapView>& mapView() const { return mapView_; }
    const std::vector<std::shared_ptr<GMSMarker>>& markerInstanceArray() const {
        return markerInstanceArray_;
    }
    const std::vector<std::shared_ptr<GMSPolyline>>& alertPolyLineInstanceArray() const {
        return alertPolyLineInstanceArray_;
    }

private:
    void setupView();
    void createMapView();
    void refreshAlertPolylines();

    std::shared_ptr<ZMapView> mapView_;
    std::optional<Alerts> alerts_;
    std::vector<std::shared_ptr<GMSMarker>> markerInstanceArray_;
    std::vector<std::shared_ptr<GMSPolyline>> alertPolyLineInstanceArray_;
    std::optional<std::string> route_;
};

}  // namespace vyn
