/*
 * Draws a trip's route once and its alerts as often as needed. config builds the map and route but
 * draws no alerts; a redraw is removeAllMarkers, then refreshAlerts, then refreshTripMarkers,
 * which goes on to the stretches. The two arrays hold what was drawn, so that it can be taken off
 * again.
 */
#include "Trip/Alerts/TripMapView.hpp"

#include "Home/Setting/View/TripMapConfig.hpp"
#include "Home/Setting/View/ZMapView.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"

namespace vyn {
namespace {

// Types are matched by pointer, so this relies on the core handing out the same shared instance
// for each type. A type that matches none gives no state, and its alert gets no marker.
std::optional<AlertState> alertState(const std::shared_ptr<VynCoreVYNTripAlertType>& type) {
    if (type == VynCoreVYNTripAlertType::rapidacc()) {
        return AlertState::hardAcceleration;
    }
    if (type == VynCoreVYNTripAlertType::overspeeding()) {
        return AlertState::overSpeeding;
    }
    if (type == VynCoreVYNTripAlertType::hardbraking()) {
        return AlertState::hardBraking;
    }
    return std::nullopt;
}

std::optional<AlertSeverity> alertSeverity(const std::shared_ptr<VynCoreVYNTripAlertSeverity>& severity) {
    if (severity == VynCoreVYNTripAlertSeverity::high()) {
        return AlertSeverity::severe;
    }
    if (severity == VynCoreVYNTripAlertSeverity::medium()) {
        return AlertSeverity::moderate;
    }
    if (severity == VynCoreVYNTripAlertSeverity::low()) {
        return AlertSeverity::low;
    }
    return std::nullopt;
}

}  // namespace

TripMapView::TripMapView(const CGRect& frame) : ZUIView(frame) {}

void TripMapView::config(std::optional<std::string> route, Alerts alerts) {
    route_ = std::move(route);
    alerts_ = std::move(alerts);
    setupView();
}

void TripMapView::setupView() {
    createMapView();
}

void TripMapView::createMapView() {
    mapView_ = ZMapView::create(std::make_shared<TripMapConfig>());
    mapView_->setBackgroundColor(UIColor::blue());
    addSubview(mapView_);
    setConstraintEqualTo(*mapView_, *this);
    // Without a route the map stays in place, empty, and can still take alerts.
    if (!route_ || route_->empty()) {
        return;
    }
    const auto path = GMSPath::pathFromEncodedPath(*route_);
    // Both ends are read from the decoded path, so it needs at least one point: five points give
    // coordinates 0 and 4, a single point gives 0 twice.
    if (!path || path->count() == 0) {
        return;
    }
    mapView_->drawRoute(*route_, path->coordinate(0), path->coordinate(path->count() - 1), "1", true,
                        std::nullopt);
}

// Changes the kept list only; the map shows it after refreshTripMarkers.
void TripMapView::refreshAlerts(Alerts alerts) {
    alerts_ = std::move(alerts);
}

void TripMapView::removeAllMarkers() {
    for (const auto& marker : markerInstanceArray_) {
        if (marker) {
            // Detach each marker before the array is cleared, because afterwards no pointer is
            // left here to take it off the map.
            marker->setMap(nullptr);
        }
    }
    for (const auto& polyline : alertPolyLineInstanceArray_) {
        if (polyline) {
            polyline->setMap(nullptr);
        }
    }
    markerInstanceArray_.clear();
    alertPolyLineInstanceArray_.clear();
}

// Appends to the arrays without clearing them, so a call without removeAllMarkers first would draw
// the alerts twice.
void TripMapView::refreshTripMarkers() {
    for (const auto& alert : alerts_.value_or(Alerts{})) {
        if (!alert->lat() || !alert->lon()) {
            continue;
        }
        const auto state = alertState(alert->type());
        const auto severity = alertSeverity(alert->severity());
        if (!state || !severity) {
            continue;
        }
        markerInstanceArray_.push_back(mapView_->createAlertMarker({*alert->lat(), *alert->lon()}, *state,
                                                                   *severity, alert->title().value_or(""),
                                                                   alert->subTitle().value_or("")));
    }
    refreshAlertPolylines();
}

void TripMapView::refreshAlertPolylines() {
    for (const auto& alert : alerts_.value_or(Alerts{})) {
        const auto severity = alertSeverity(alert->severity());
        // Coordinates are not needed here: an alert skipped above for lacking them still gets its
        // stretch if it has a range and a known severity.
        if (alert->rangeRoute() && severity) {
            alertPolyLineInstanceArray_.push_back(mapView_->drawAlertRoute(*alert->rangeRoute(), *severity));
        }
    }
}

}  // namespace vyn
