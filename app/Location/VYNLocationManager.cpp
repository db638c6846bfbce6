/*
 * Runs the platform location manager for trip detection: it watches a home region, and once the
 * phone leaves it, motion samples decide whether a trip starts. An exit hands samples to
 * onSampleAfterExit, where an automotive one starts location updates and the trip. Incoming
 * locations then hand samples to onSampleAfterUpdate, where a non-automotive one ends the trip and
 * re-centres the home region, ready for the next exit. Permission changes reach a running trip as
 * its GPS state.
 */
#include "Location/VYNLocationManager.hpp"

#include "AnalyticsSuite/VYNSegmentsManager.hpp"
#include "Location/AddressTypes.hpp"
#include "Trip/AutoDetection/ZCoreMotionManager.hpp"
#include "UIKit/PermissionController/AppLinksManager.hpp"
#include "UIKit/PermissionController/RUKPermissionVCHandler.hpp"
#include "VYNApp.hpp"
#include "log/Logger.hpp"
#include "vyncore/VynCoreVYNStorage.hpp"

namespace vyn {
namespace {

void sendEvent(EventType type, const EventSource& source, const EventDetail& detail = {}) {
    VYNSegmentsManager::shared().sendEvent(type, source, detail);
}

bool isHomeRegion(const CLRegion& region) {
    return region.identifier() == rawValue(AddressTypes::home);
}

}  // namespace

// Construction takes two steps because initialise() hands out a weak reference to the object, and
// shared_from_this works only once a shared_ptr owns it; calling it from the constructor would
// throw.
const std::shared_ptr<VYNLocationManager>& VYNLocationManager::shared() {
    static const auto instance = [] {
        auto manager = std::make_shared<VYNLocationManager>(Token{});
        manager->initialise();
        return manager;
    }();
    return instance;
}

// The first platform manager has no delegate yet; initialise() replaces it with the configured one.
VYNLocationManager::VYNLocationManager(Token) : locationManager_(CLLocationManager::create()) {}

std::weak_ptr<VYNLocationManager> VYNLocationManager::weakSelf() {
    return std::static_pointer_cast<VYNLocationManager>(shared_from_this());
}

std::optional<CLLocation> VYNLocationManager::currentLocation() const {
    return locationManager_->location();
}

void VYNLocationManager::initialise() {
    locationManager_ = CLLocationManager::create();
    locationManager_->setDelegate(weakSelf());
    locationManager_->setDesiredAccuracy(kCLLocationAccuracyBest);
    locationManager_->setDistanceFilter(kDistanceFilter);
    locationManager_->setShowsBackgroundLocationIndicator(true);
    locationManager_->setAllowsBackgroundLocationUpdates(true);
    locationManager_->setActivityType(CLActivityType::automotiveNavigation);
}

void VYNLocationManager::startUpdateLocation() {
    start();
    sendEvent(EventType::locationManagerStarted, EventSource::here());
}

void VYNLocationManager::stopUpdatingLocation() {
    stop();
    sendEvent(EventType::locationManagerStopped, EventSource::here());
}

void VYNLocationManager::setGpsChangedStatusDuringTrip(bool gpsStatus) {
    const auto& tripManager = VYNApp::shared()->vynTripManger();
    if (tripManager->isTripInSession()) {
        tripManager->onGPSStatusChangeIsGPSOn(gpsStatus);
    }
}

bool VYNLocationManager::isLocationPermissionNotDetermined() {
    return CLLocationManager::authorizationStatus() == CLAuthorizationStatus::notDetermined;
}

bool VYNLocationManager::isLocationPermissionDenied() {
    return CLLocationManager::authorizationStatus() == CLAuthorizationStatus::denied;
}

// True for everything short of the always grant, so a status not yet determined or when-in-use
// counts as well as a refusal.
bool VYNLocationManager::isAlwaysPermissionDenied() {
    return CLLocationManager::authorizationStatus() != CLAuthorizationStatus::authorizedAlways;
}

bool VYNLocationManager::locationServicesEnabled() {
    return CLLocationManager::locationServicesEnabled() &&
           CLLocationManager::authorizationStatus() == CLAuthorizationStatus::authorizedWhenInUse;
}

void VYNLocationManager::authorize() {
    locationManager_->requestWhenInUseAuthorization();
}

// iOS shows the always prompt at most once, so the first call asks and later ones open Settings.
// The when-in-use branch of the authorization callback sets the same flag, after which even the
// first call here goes to Settings.
void VYNLocationManager::requestAlwaysOrOpenSettings() {
    if (alwaysRequested_) {
        AppLinksManager::launchSettingsApp();
        return;
    }
    alwaysRequested_ = true;
    locationManager_->requestAlwaysAuthorization();
}

std::shared_ptr<CLCircularRegion> VYNLocationManager::registerRegion(CLLocationCoordinate2D location) const {
    // The fixed identifier marks the region as home for removeAllRegions and the exit callback; a
    // region registered under another name would be ignored by both.
    auto region = CLCircularRegion::make(location, kHomeRegionRadius, rawValue(AddressTypes::home));
    region->setNotifyOnEntry(true);
    region->setNotifyOnExit(true);
    return region;
}

void VYNLocationManager::startHomeMonitoring(CLLocationCoordinate2D location) {
    auto region = registerRegion(location);
    if (!CLLocationManager::isMonitoringAvailable<CLCircularRegion>()) {
        return;
    }
    locationManager_->startMonitoring(std::move(region));
    sendEvent(EventType::resetHomeRegion, EventSource::here());
}

// Regions under other identifiers stay monitored, whatever the name suggests.
void VYNLocationManager::removeAllRegions() {
    for (const auto& region : locationManager_->monitoredRegions()) {
        if (isHomeRegion(*region)) {
            locationManager_->stopMonitoring(region);
        }
    }
}

// Undoes what stop() changed, the activity type and the background indicator, and sets the
// delegate and accuracy again, so it can follow a stop. The distance filter keeps its value from
// initialise().
void VYNLocationManager::start() {
    locationManager_->setShowsBackgroundLocationIndicator(true);
    locationManager_->setDelegate(weakSelf());
    locationManager_->setDesiredAccuracy(kCLLocationAccuracyBest);
    locationManager_->setActivityType(CLActivityType::automotiveNavigation);
    locationManager_->startUpdatingLocation();
    locationManager_->setActivityType(CLActivityType::automotiveNavigation);
    locationManager_->setShowsBackgroundLocationIndicator(true);
    locationManager_->setAllowsBackgroundLocationUpdates(true);
    // With automatic pausing on, iOS could suspend updates while the car stands still, and the
    // trip would miss locations.
    locationManager_->setPausesLocationUpdatesAutomatically(false);
    locationManager_->startMonitoringSignificantLocationChanges();
}

// Significant-change monitoring begun by start() is left running, so location callbacks can still
// come in after this.
void VYNLocationManager::stop() {
    locationManager_->setActivityType(CLActivityType::fitness);
    locationManager_->setShowsBackgroundLocationIndicator(false);
    locationManager_->stopUpdatingLocation();
}

// Only the two grants report GPS as on; the other statuses leave it false. Each case breaks
// instead of returning, so the final call passes the result on to a running trip.
void VYNLocationManager::locationManager(CLLocationManager& manager, CLAuthorizationStatus status) {
    bool gpsOn = false;
    switch (status) {
        case CLAuthorizationStatus::denied:
            sendEvent(EventType::locationPermissionDenied, EventSource::here());
            break;
        case CLAuthorizationStatus::authorizedAlways:
            sendEvent(EventType::locationAlwaysUsePermissionGranted, EventSource::here());
            gpsOn = true;
            RUKPermissionVCHandler::moveOnToHomeScreen();
            break;
        case CLAuthorizationStatus::authorizedWhenInUse:
            sendEvent(EventType::locationWhenInUsePermissionGranted, EventSource::here());
            gpsOn = true;
            alwaysRequested_ = true;
            manager.requestAlwaysAuthorization();
            break;
        case CLAuthorizationStatus::notDetermined:
        case CLAuthorizationStatus::restricted:
            break;
        default:
            Logger::d("unknown");
            break;
    }
    setGpsChangedStatusDuringTrip(gpsOn);
}

void VYNLocationManager::locationManager(CLLocationManager&, const std::vector<CLLocation>& locations) {
    VYNApp::shared()->locationManager(locations);
    if (const auto listener = delegate()) {
        listener->locationManager(*this, locations);
    }
    // Registering with each batch directs motion samples to onSampleAfterUpdate while locations
    // flow. The weak capture keeps the handler from extending this object's life.
    ZCoreMotionManager::shared()->startListeningToActivityMonitor(
        [weak = weakSelf()](const CMMotionActivity& activity) {
            if (const auto self = weak.lock()) {
                self->onSampleAfterUpdate(activity);
            }
        });
}

void VYNLocationManager::locationManagerDidExitRegion(CLLocationManager&,
                                                      const std::shared_ptr<CLRegion>& region) {
    if (!region || !isHomeRegion(*region)) {
        return;
    }
    sendEvent(EventType::geofenceExitDetected, EventSource::here());
    if (!VynCoreVYNStorage().isLoggedIn()) {
        return;
    }
    ZCoreMotionManager::shared()->startListeningToActivityMonitor(
        [weak = weakSelf()](const CMMotionActivity& activity) {
            if (const auto self = weak.lock()) {
                self->onSampleAfterExit(activity);
            }
        });
}

// A driving sample starts updates and the trip; any other ends a trip in session and moves the
// region. Say the driver walks out of home: the walking sample finds no trip, so the region is
// re-centred on the walker and listening goes on, and a later automotive sample starts the trip.
void VYNLocationManager::onSampleAfterExit(const CMMotionActivity& activity) {
    const auto& app = VYNApp::shared();
    if (activity.automotive()) {
        sendEvent(EventType::automotiveActivityDetected, EventSource::here());
        start();
        app->startTrip();
        return;
    }
    if (app->vynTripManger()->isTripInSession()) {
        app->stopTrip();
        stop();
        ZCoreMotionManager::shared()->stopListeningToActivityMonitor();
    }
    // Without a trip the handler stays: the region follows the phone while it moves without driving.
    moveHomeRegionHere();
}

// Any sample without the automotive flag ends the trip, so walking and an unknown activity are
// treated alike.
void VYNLocationManager::onSampleAfterUpdate(const CMMotionActivity& activity) {
    if (activity.automotive()) {
        return;
    }
    sendEvent(EventType::notAutomotiveActivityDetected, EventSource::here(),
              {.activity = activity.description()});
    VYNApp::shared()->stopTrip();
    stop();
    // Without a known place, listening goes on and the region stays where it was.
    if (moveHomeRegionHere()) {
        ZCoreMotionManager::shared()->stopListeningToActivityMonitor();
    }
}

bool VYNLocationManager::moveHomeRegionHere() {
    // Checked before the removal, so a missing location leaves the old region in place. The
    // platform's last known location stays readable after stop(), which is why callers may stop
    // updates first.
    const auto location = currentLocation();
    if (!location) {
        return false;
    }
    removeAllRegions();
    startHomeMonitoring(location->coordinate());
    return true;
}

void VYNLocationManager::locationManager(CLLocationManager&, const std::shared_ptr<CLRegion>& region,
                                         const CLError&) {
    const auto message = region ? "Monitoring failed for region with identifier: " + region->identifier()
                                : std::string("Region monitoring failed for unknown region");
    sendEvent(EventType::error, EventSource::here(), {.errorMessage = message});
}

void VYNLocationManager::locationManager(CLLocationManager&, const CLError& error) {
    const auto message = "Location Manager failed with the following error: " + error.localizedDescription();
    Logger::d(message);
    sendEvent(EventType::error, EventSource::here(), {.errorMessage = message});
}

}  // namespace vyn
