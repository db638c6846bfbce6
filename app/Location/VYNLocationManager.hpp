#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Location/VYNLocationManagerDelegate.hpp"
#include "corelocation/CLCircularRegion.hpp"
#include "corelocation/CLLocationManager.hpp"
#include "corelocation/CLLocationManagerDelegate.hpp"
#include "coremotion/CMMotionActivity.hpp"
#include "foundation/NSObject.hpp"

namespace vyn {

// The framework's one link to location services, and the road of trip detection:
//
//     Resting   --exit of "home", user logged in-->  Left home (motion listening, exit handler)
//     Left home --automotive sample-->               Driving (updates on, trip started)
//     Left home --other sample-->                    Left home, region moved to where the phone is
//     Driving   --location update-->                 listening switches to the update handler
//     Driving   --other sample, place known-->       Resting (trip stopped, updates off, region moved)
//
// The home region is a 10 m circle with the identifier "home" around the phone's last known position when
// it is registered. Only that region is removed or acted upon; regions the host monitors are left alone.
// Location updates (standard while driving, significant changes always once started) reach the runtime
// singleton, which stores them during a trip, and the optional delegate. One instance for the process;
// everything runs on the main thread.
class VYNLocationManager : public NSObject, public CLLocationManagerDelegate {
    // Only shared() makes the instance.
    struct Token {
        explicit Token() = default;
    };

public:
    static constexpr CLLocationDistance kHomeRegionRadius = 10;
    static constexpr CLLocationDistance kDistanceFilter = 50;

    static const std::shared_ptr<VYNLocationManager>& shared();

    std::shared_ptr<VYNLocationManagerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<VYNLocationManagerDelegate> delegate) { delegate_ = std::move(delegate); }

    // The phone's last known position; nothing before any fix.
    std::optional<CLLocation> currentLocation() const;
    // Makes and configures a new platform manager in place of the current one; starts nothing.
    void initialise();
    void startUpdateLocation();
    void stopUpdatingLocation();
    // Records a GPS-on or GPS-off point when a trip is in session.
    void setGpsChangedStatusDuringTrip(bool gpsStatus);

    // Permission probes, read from the current authorisation.
    static bool isLocationPermissionNotDetermined();
    static bool isLocationPermissionDenied();
    // True for everything but "always", not-determined included.
    static bool isAlwaysPermissionDenied();
    // Location services on and the authorisation exactly "when in use".
    static bool locationServicesEnabled();

    // Asks for "when in use"; the answer comes back through the authorisation callback.
    void authorize();
    // Asks for "always" the first time; once the phone has been asked, takes the user to the app's settings
    // page instead, where the phone will not ask again.
    void requestAlwaysOrOpenSettings();
    // Registers the home region around `location` when circular regions can be monitored.
    void startHomeMonitoring(CLLocationCoordinate2D location);
    // Stops monitoring the home region; other regions stay.
    void removeAllRegions();

    // CLLocationManagerDelegate.
    void locationManager(CLLocationManager& manager, CLAuthorizationStatus status) override;
    void locationManager(CLLocationManager& manager, const std::vector<CLLocation>& locations) override;
    void locationManagerDidExitRegion(CLLocationManager& manager,
                                      const std::shared_ptr<CLRegion>& region) override;
    void locationManager(CLLocationManager& manager, const std::shared_ptr<CLRegion>& region,
                         const CLError& error) override;
    void locationManager(CLLocationManager& manager, const CLError& error) override;

    // The platform manager in use.
    const std::shared_ptr<CLLocationManager>& platformManager() const { return locationManager_; }

    explicit VYNLocationManager(Token);

private:
    std::shared_ptr<CLCircularRegion> registerRegion(CLLocationCoordinate2D location) const;
    void start();
    void stop();
    std::weak_ptr<VYNLocationManager> weakSelf();

    void onSampleAfterExit(const CMMotionActivity& activity);
    void onSampleAfterUpdate(const CMMotionActivity& activity);
    // Moves the home region to where the phone is; false when that is not known.
    bool moveHomeRegionHere();

    std::weak_ptr<VYNLocationManagerDelegate> delegate_;
    std::shared_ptr<CLLocationManager> locationManager_;
    // The phone asks for "always" only once; after that only the settings page can grant it.
    bool alwaysRequested_ = false;
};

}  // namespace vyn
