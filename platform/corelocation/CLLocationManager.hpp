#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "corelocation/CLActivityType.hpp"
#include "corelocation/CLAuthorizationStatus.hpp"
#include "corelocation/CLCircularRegion.hpp"
#include "corelocation/CLLocation.hpp"
#include "corelocation/CLLocationManagerDelegate.hpp"
#include "foundation/NSObject.hpp"

namespace vyn {

// The app's handle on location services (the phone's side is LocationDevice). Main thread only; every
// delegate call is posted to the main queue and reaches the delegate set at that moment.
//
// Standard updates deliver each fix that lies at least `distanceFilter` metres from the last one delivered
// (the first fix after starting always passes). Significant-change monitoring delivers a fix once the phone
// has moved 500 m or more from the last location this manager delivered (or the phone's position when
// monitoring started), whether or not standard updates run. A fix that passes either rule is delivered once.
//
// Monitored regions belong to the app, not to one manager: every manager sees the same set and every
// manager's delegate hears of entries, exits and failures. Fixes are only seen while location services are
// on and the app is authorised.
class CLLocationManager : public NSObject {
    // Only create() makes managers: each must be attached to the phone.
    struct Token {
        explicit Token() = default;
    };

public:
    static constexpr CLLocationDistance kSignificantChangeDistance = 500;

    // Reports the current authorisation once, on a later turn of the main queue.
    static std::shared_ptr<CLLocationManager> create();
    explicit CLLocationManager(Token) {}
    ~CLLocationManager() override;

    static CLAuthorizationStatus authorizationStatus();
    // The same status, read through a manager.
    CLAuthorizationStatus instanceAuthorizationStatus() const { return authorizationStatus(); }
    static bool locationServicesEnabled();
    // Whether regions of this kind can be monitored on this phone.
    template <class Region>
    static bool isMonitoringAvailable() {
        static_assert(std::is_base_of_v<CLRegion, Region>);
        return std::is_same_v<Region, CLCircularRegion> && circularRegionMonitoringAvailable();
    }

    std::weak_ptr<CLLocationManagerDelegate> delegate() const { return delegate_; }
    void setDelegate(std::weak_ptr<CLLocationManagerDelegate> delegate) { delegate_ = std::move(delegate); }

    // Ask the user, through the phone's prompt, unless the answer is already known; the answer arrives as an
    // authorisation change.
    void requestWhenInUseAuthorization();
    void requestAlwaysAuthorization();

    // The phone's most recent fix, while location services are on and the app is authorised.
    std::optional<CLLocation> location() const;

    CLLocationAccuracy desiredAccuracy() const { return desiredAccuracy_; }
    void setDesiredAccuracy(CLLocationAccuracy accuracy) { desiredAccuracy_ = accuracy; }
    // Metres; kCLDistanceFilterNone (the default) lets every fix through.
    CLLocationDistance distanceFilter() const { return distanceFilter_; }
    void setDistanceFilter(CLLocationDistance distance) { distanceFilter_ = distance; }
    CLActivityType activityType() const { return activityType_; }
    void setActivityType(CLActivityType type) { activityType_ = type; }
    bool allowsBackgroundLocationUpdates() const { return allowsBackgroundLocationUpdates_; }
    void setAllowsBackgroundLocationUpdates(bool allows) { allowsBackgroundLocationUpdates_ = allows; }
    bool showsBackgroundLocationIndicator() const { return showsBackgroundLocationIndicator_; }
    void setShowsBackgroundLocationIndicator(bool shows) { showsBackgroundLocationIndicator_ = shows; }
    bool pausesLocationUpdatesAutomatically() const { return pausesLocationUpdatesAutomatically_; }
    void setPausesLocationUpdatesAutomatically(bool pauses) { pausesLocationUpdatesAutomatically_ = pauses; }

    // Standard updates. Starting them while the app is denied reports a `denied` failure instead.
    void startUpdatingLocation();
    void stopUpdatingLocation();
    void startMonitoringSignificantLocationChanges();
    void stopMonitoringSignificantLocationChanges();

    // Starts watching `region`, replacing a monitored region of the same identifier. The first fix after
    // this only settles whether the phone is inside; later fixes that cross the boundary are reported.
    // Where region monitoring is unavailable the delegate hears of a failure instead.
    void startMonitoring(std::shared_ptr<CLRegion> region);
    // Stops watching the monitored region with `region`'s identifier, if any.
    void stopMonitoring(const std::shared_ptr<CLRegion>& region);
    // In the order they were registered.
    std::vector<std::shared_ptr<CLRegion>> monitoredRegions() const;

private:
    friend class LocationDevice;

    static bool circularRegionMonitoringAvailable();

    // From LocationDevice.
    enum class Crossing { entry, exit };
    void receive(const std::vector<CLLocation>& fixes);
    bool isReceivingLocations() const { return updating_ || monitoringSignificantChanges_; }
    void reportAuthorization(CLAuthorizationStatus status);
    void reportCrossing(Crossing crossing, const std::shared_ptr<CLRegion>& region);
    void reportMonitoringFailure(const std::shared_ptr<CLRegion>& region, const CLError& error);
    void reportFailure(const CLError& error);

    // Posts `event` to the main queue; it runs with the delegate set at that moment, if any.
    template <class Event>
    void notifyDelegate(Event event);

    std::weak_ptr<CLLocationManagerDelegate> delegate_;
    CLLocationAccuracy desiredAccuracy_ = kCLLocationAccuracyBest;
    CLLocationDistance distanceFilter_ = kCLDistanceFilterNone;
    CLActivityType activityType_ = CLActivityType::other;
    bool allowsBackgroundLocationUpdates_ = false;
    bool showsBackgroundLocationIndicator_ = false;
    bool pausesLocationUpdatesAutomatically_ = true;

    bool updating_ = false;
    bool monitoringSignificantChanges_ = false;
    // Where the distance filter measures from: the last fix delivered since standard updates started.
    std::optional<CLLocation> lastDelivered_;
    // Where the next significant change is measured from.
    std::optional<CLLocation> significantAnchor_;
};

}  // namespace vyn
