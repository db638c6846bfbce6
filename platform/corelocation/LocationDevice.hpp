#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "corelocation/CLAuthorizationStatus.hpp"
#include "corelocation/CLError.hpp"
#include "corelocation/CLLocation.hpp"
#include "corelocation/CLRegion.hpp"

namespace vyn {

class CLLocationManager;

// The phone's side of location services, shared by every CLLocationManager of the process: the location
// services switch, this app's authorisation, the last fix, the regions the app monitors with their
// inside/outside state, and whoever answers a permission prompt. Tests and the host drive it (usually through
// SimulatedDevice); app code only ever sees CLLocationManager. Main thread only.
class LocationDevice {
public:
    enum class Prompt { whenInUse, always };
    // Settles an open prompt with the user's answer; later calls for the same prompt are ignored.
    using Answer = std::function<void(CLAuthorizationStatus)>;
    using PromptHandler = std::function<void(Prompt prompt, Answer answer)>;

    static LocationDevice& shared();

    // Back to a fresh phone: services on, not determined, monitoring available, no fix, no regions, no prompt
    // handler (prompts stay unanswered). Managers stay attached.
    void reset();

    bool servicesEnabled() const { return servicesEnabled_; }
    void setServicesEnabled(bool enabled) { servicesEnabled_ = enabled; }

    CLAuthorizationStatus authorizationStatus() const { return status_; }
    // A change is reported to every manager.
    void setAuthorizationStatus(CLAuthorizationStatus status);
    // Called when the app raises a prompt the user has not answered yet. Each kind of prompt is shown once:
    // "when in use" while nothing is determined, "always" while nothing is determined or once as an upgrade
    // from "when in use".
    void setPromptHandler(PromptHandler handler) { promptHandler_ = std::move(handler); }

    bool regionMonitoringAvailable() const { return regionMonitoringAvailable_; }
    void setRegionMonitoringAvailable(bool available) { regionMonitoringAvailable_ = available; }

    // The phone's last fix, seen by the app or not.
    const std::optional<CLLocation>& lastLocation() const { return lastLocation_; }
    // Sets the last fix without delivering it to anyone.
    void seedLocation(CLLocation location) { lastLocation_ = std::move(location); }

    // New fixes, oldest first: each manager delivers those that pass its filters, then region crossings are
    // reported. Ignored while services are off or the app is not authorised (the last fix still moves).
    void deliver(std::vector<CLLocation> fixes);
    void deliver(CLLocation fix) { deliver(std::vector<CLLocation>{std::move(fix)}); }
    // Reports a failure to every manager that has updates running.
    void fail(const CLError& error);
    // Reports that monitoring the region `identifier` failed, to every manager; the region is null in the
    // report when the app monitors no region of that identifier.
    void failMonitoring(const std::string& identifier,
                        const CLError& error = CLError(CLError::Code::regionMonitoringFailure));

private:
    friend class CLLocationManager;

    struct MonitoredRegion {
        std::shared_ptr<CLRegion> region;
        std::optional<bool> inside;  // unknown until the first fix after registration
    };

    void attach(const std::shared_ptr<CLLocationManager>& manager);
    void request(Prompt prompt);
    // Registers `region` for `manager`; false when region monitoring is unavailable.
    bool monitor(std::shared_ptr<CLRegion> region);
    void stopMonitoring(const std::string& identifier);
    std::vector<std::shared_ptr<CLRegion>> monitoredRegions() const;
    bool appCanSeeLocations() const { return servicesEnabled_ && isAuthorized(status_); }
    // Live managers; forgets those that are gone.
    std::vector<std::shared_ptr<CLLocationManager>> managers();
    void updateRegions(const CLLocation& fix);

    bool servicesEnabled_ = true;
    CLAuthorizationStatus status_ = CLAuthorizationStatus::notDetermined;
    PromptHandler promptHandler_;
    std::optional<Prompt> openPrompt_;
    // Bumped by reset(), so an answer to a prompt of an earlier phone is ignored.
    unsigned promptGeneration_ = 0;
    bool whenInUsePromptShown_ = false;
    bool alwaysPromptShown_ = false;
    bool regionMonitoringAvailable_ = true;
    std::optional<CLLocation> lastLocation_;
    std::vector<MonitoredRegion> regions_;
    std::vector<std::weak_ptr<CLLocationManager>> managers_;
};

}  // namespace vyn
