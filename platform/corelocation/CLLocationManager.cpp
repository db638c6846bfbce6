/*
 * Filters location fixes for one manager and passes them on to its delegate, along with
 * authorisation changes, region crossings and failures. Permission, the last fix and the monitored
 * regions live in the shared LocationDevice, while each manager keeps its own running flags and
 * the two positions its distance rules measure from. LocationDevice calls in through receive() and
 * the report methods, and these all go out through notifyDelegate().
 */
#include "corelocation/CLLocationManager.hpp"

#include "corelocation/LocationDevice.hpp"
#include "dispatch/DispatchQueue.hpp"

namespace vyn {

template <class Event>
void CLLocationManager::notifyDelegate(Event event) {
    // The block holds the manager weakly, so a queued event neither keeps it alive nor runs after
    // it is gone. Getting the pointer needs a shared_ptr owner, which rules out calling this from
    // the constructor.
    std::weak_ptr<CLLocationManager> weak = std::static_pointer_cast<CLLocationManager>(shared_from_this());
    DispatchQueue::main()->async([weak = std::move(weak), event = std::move(event)] {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        if (auto delegate = self->delegate_.lock()) {
            event(*self, *delegate);
        }
    });
}

std::shared_ptr<CLLocationManager> CLLocationManager::create() {
    auto manager = std::make_shared<CLLocationManager>(Token{});
    LocationDevice::shared().attach(manager);
    // Because the report is only queued here, a caller that sets its delegate straight after
    // create() still receives it.
    manager->reportAuthorization(authorizationStatus());
    return manager;
}

CLLocationManager::~CLLocationManager() = default;

CLAuthorizationStatus CLLocationManager::authorizationStatus() {
    return LocationDevice::shared().authorizationStatus();
}

bool CLLocationManager::locationServicesEnabled() {
    return LocationDevice::shared().servicesEnabled();
}

bool CLLocationManager::circularRegionMonitoringAvailable() {
    return LocationDevice::shared().regionMonitoringAvailable();
}

void CLLocationManager::requestWhenInUseAuthorization() {
    LocationDevice::shared().request(LocationDevice::Prompt::whenInUse);
}

void CLLocationManager::requestAlwaysAuthorization() {
    LocationDevice::shared().request(LocationDevice::Prompt::always);
}

std::optional<CLLocation> CLLocationManager::location() const {
    auto& device = LocationDevice::shared();
    // The device records fixes even while the app may not see them, so permission is checked on
    // each read. A fix recorded while denied becomes readable once access is granted.
    return device.appCanSeeLocations() ? device.lastLocation() : std::nullopt;
}

void CLLocationManager::startUpdatingLocation() {
    const auto status = authorizationStatus();
    // A status of not determined passes on purpose: updating_ is set, and fixes begin to arrive
    // once access is granted, with no second start.
    if (status == CLAuthorizationStatus::denied || status == CLAuthorizationStatus::restricted) {
        reportFailure(CLError(CLError::Code::denied));
        return;
    }
    // A repeated start while running leaves the filter's reference point alone; only a start after
    // a stop clears it.
    if (!updating_) {
        updating_ = true;
        lastDelivered_.reset();
    }
}

void CLLocationManager::stopUpdatingLocation() {
    updating_ = false;
}

void CLLocationManager::startMonitoringSignificantLocationChanges() {
    if (!monitoringSignificantChanges_) {
        monitoringSignificantChanges_ = true;
        // If the phone has no fix yet the anchor stays empty, and the first fix received then
        // counts as significant.
        significantAnchor_ = LocationDevice::shared().lastLocation();
    }
}

void CLLocationManager::stopMonitoringSignificantLocationChanges() {
    monitoringSignificantChanges_ = false;
}

void CLLocationManager::startMonitoring(std::shared_ptr<CLRegion> region) {
    if (!region) {
        return;
    }
    if (!LocationDevice::shared().monitor(region)) {
        reportMonitoringFailure(region, CLError(CLError::Code::regionMonitoringFailure));
    }
}

void CLLocationManager::stopMonitoring(const std::shared_ptr<CLRegion>& region) {
    if (region) {
        LocationDevice::shared().stopMonitoring(region->identifier());
    }
}

std::vector<std::shared_ptr<CLRegion>> CLLocationManager::monitoredRegions() const {
    return LocationDevice::shared().monitoredRegions();
}

// Tests fixes one at a time against reference points that move within the batch. With a 100 m
// filter, the last delivery at 0 m and fixes at 60, 120 and 190 m along a line, 60 is dropped, 120
// is delivered, and 190 is dropped because it lies only 70 m past 120.
void CLLocationManager::receive(const std::vector<CLLocation>& fixes) {
    std::vector<CLLocation> delivered;
    for (const auto& fix : fixes) {
        const bool passesFilter = updating_ && (!lastDelivered_ || distanceFilter_ <= 0 ||
                                                fix.distance(*lastDelivered_) >= distanceFilter_);
        const bool significant =
            monitoringSignificantChanges_ &&
            (!significantAnchor_ || fix.distance(*significantAnchor_) >= kSignificantChangeDistance);
        if (!passesFilter && !significant) {
            continue;
        }
        // Both reference points move whichever rule let the fix through, so a standard delivery
        // also restarts the 500 m count, and a significant one restarts the distance filter.
        lastDelivered_ = fix;
        significantAnchor_ = fix;
        delivered.push_back(fix);
    }
    if (!delivered.empty()) {
        notifyDelegate(
            [delivered = std::move(delivered)](CLLocationManager& self, CLLocationManagerDelegate& delegate) {
                delegate.locationManager(self, delivered);
            });
    }
}

void CLLocationManager::reportAuthorization(CLAuthorizationStatus status) {
    notifyDelegate([status](CLLocationManager& self, CLLocationManagerDelegate& delegate) {
        delegate.locationManager(self, status);
    });
}

// The region's notify flags were already applied by the device. Capturing the shared_ptr keeps the
// region alive until the block runs, even if monitoring stops in between.
void CLLocationManager::reportCrossing(Crossing crossing, const std::shared_ptr<CLRegion>& region) {
    notifyDelegate([crossing, region](CLLocationManager& self, CLLocationManagerDelegate& delegate) {
        if (crossing == Crossing::entry) {
            delegate.locationManagerDidEnterRegion(self, region);
        } else {
            delegate.locationManagerDidExitRegion(self, region);
        }
    });
}

void CLLocationManager::reportMonitoringFailure(const std::shared_ptr<CLRegion>& region,
                                                const CLError& error) {
    notifyDelegate([region, error](CLLocationManager& self, CLLocationManagerDelegate& delegate) {
        delegate.locationManager(self, region, error);
    });
}

void CLLocationManager::reportFailure(const CLError& error) {
    notifyDelegate([error](CLLocationManager& self, CLLocationManagerDelegate& delegate) {
        delegate.locationManager(self, error);
    });
}

}  // namespace vyn
