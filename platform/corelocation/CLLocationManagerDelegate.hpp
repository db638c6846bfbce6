#pragma once

#include <memory>
#include <vector>

#include "corelocation/CLAuthorizationStatus.hpp"
#include "corelocation/CLError.hpp"
#include "corelocation/CLLocation.hpp"
#include "corelocation/CLRegion.hpp"

namespace vyn {

class CLLocationManager;

// Receives a location manager's events, always on the main queue. Every method does nothing by default.
class CLLocationManagerDelegate {
public:
    virtual ~CLLocationManagerDelegate() = default;

    // didChangeAuthorization: the app's authorisation changed (and once after the manager is made).
    virtual void locationManager(CLLocationManager& manager, CLAuthorizationStatus status) {
        (void)manager;
        (void)status;
    }
    // didUpdateLocations: new fixes, oldest first.
    virtual void locationManager(CLLocationManager& manager, const std::vector<CLLocation>& locations) {
        (void)manager;
        (void)locations;
    }
    virtual void locationManagerDidEnterRegion(CLLocationManager& manager,
                                               const std::shared_ptr<CLRegion>& region) {
        (void)manager;
        (void)region;
    }
    virtual void locationManagerDidExitRegion(CLLocationManager& manager,
                                              const std::shared_ptr<CLRegion>& region) {
        (void)manager;
        (void)region;
    }
    // monitoringDidFailFor: `region` is null when the failure names no region this app monitors.
    virtual void locationManager(CLLocationManager& manager, const std::shared_ptr<CLRegion>& region,
                                 const CLError& error) {
        (void)manager;
        (void)region;
        (void)error;
    }
    // didFailWithError
    virtual void locationManager(CLLocationManager& manager, const CLError& error) {
        (void)manager;
        (void)error;
    }
};

}  // namespace vyn
