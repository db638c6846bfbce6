/*
 * Keeps the process-wide location state and broadcasts changes in it to the attached managers.
 * Fixes pushed into deliver() update the last fix, then go to the managers' own filters, then to
 * the region checks. Permission requests open at most one prompt at a time, and its answer comes
 * back through setAuthorizationStatus(). Managers are held weakly, and each broadcast loops over
 * the list of live ones from managers().
 */
#include "corelocation/LocationDevice.hpp"

#include <algorithm>

#include "corelocation/CLLocationManager.hpp"

namespace vyn {

LocationDevice& LocationDevice::shared() {
    static LocationDevice device;
    return device;
}

void LocationDevice::reset() {
    servicesEnabled_ = true;
    // Assigned directly rather than through the setter, so managers get no authorisation report
    // from a reset; their own running flags are also left as they were.
    status_ = CLAuthorizationStatus::notDetermined;
    promptHandler_ = nullptr;
    openPrompt_.reset();
    ++promptGeneration_;
    whenInUsePromptShown_ = false;
    alwaysPromptShown_ = false;
    regionMonitoringAvailable_ = true;
    lastLocation_.reset();
    regions_.clear();
}

void LocationDevice::setAuthorizationStatus(CLAuthorizationStatus status) {
    if (status == status_) {
        return;
    }
    status_ = status;
    for (const auto& manager : managers()) {
        manager->reportAuthorization(status);
    }
}

void LocationDevice::deliver(std::vector<CLLocation> fixes) {
    if (fixes.empty()) {
        return;
    }
    lastLocation_ = fixes.back();
    if (!appCanSeeLocations()) {
        return;
    }
    for (const auto& manager : managers()) {
        manager->receive(fixes);
    }
    // Each fix updates the regions in turn, so a batch that lies outside, inside and outside again
    // yields an entry and an exit, where comparing only its ends would yield nothing.
    for (const auto& fix : fixes) {
        updateRegions(fix);
    }
}

void LocationDevice::fail(const CLError& error) {
    for (const auto& manager : managers()) {
        if (manager->isReceivingLocations()) {
            manager->reportFailure(error);
        }
    }
}

void LocationDevice::failMonitoring(const std::string& identifier, const CLError& error) {
    auto found = std::find_if(regions_.begin(), regions_.end(), [&](const MonitoredRegion& entry) {
        return entry.region->identifier() == identifier;
    });
    const std::shared_ptr<CLRegion> region = found == regions_.end() ? nullptr : found->region;
    for (const auto& manager : managers()) {
        manager->reportMonitoringFailure(region, error);
    }
}

void LocationDevice::attach(const std::shared_ptr<CLLocationManager>& manager) {
    managers_.push_back(manager);
}

void LocationDevice::request(Prompt prompt) {
    if (openPrompt_ || !servicesEnabled_) {
        return;
    }
    const bool undetermined = status_ == CLAuthorizationStatus::notDetermined;
    // Each kind of prompt has its own shown flag. From not determined, a when-in-use request
    // shows; if the answer is authorizedWhenInUse, an always request shows as well, but a second
    // always request does not.
    const bool shows =
        prompt == Prompt::whenInUse
            ? undetermined && !whenInUsePromptShown_
            : !alwaysPromptShown_ && (undetermined || status_ == CLAuthorizationStatus::authorizedWhenInUse);
    if (!shows) {
        return;
    }
    (prompt == Prompt::whenInUse ? whenInUsePromptShown_ : alwaysPromptShown_) = true;
    // Must be set before the handler runs, since the handler may answer at once and an answer is
    // ignored unless a prompt is open. With no handler the prompt stays open and blocks further
    // requests until reset().
    openPrompt_ = prompt;
    if (!promptHandler_) {
        return;
    }
    const unsigned generation = promptGeneration_;
    promptHandler_(prompt, [this, generation](CLAuthorizationStatus answer) {
        if (generation != promptGeneration_ || !openPrompt_) {
            return;
        }
        // Closed before the status changes, so a repeated call of the same answer finds no open
        // prompt.
        openPrompt_.reset();
        setAuthorizationStatus(answer);
    });
}

bool LocationDevice::monitor(std::shared_ptr<CLRegion> region) {
    if (!regionMonitoringAvailable_) {
        return false;
    }
    // A replaced region moves to the end of the list and its inside state becomes unknown again.
    // Registering a region anew while the phone is inside it therefore reports no entry at the
    // next fix.
    stopMonitoring(region->identifier());
    regions_.push_back({std::move(region), std::nullopt});
    return true;
}

void LocationDevice::stopMonitoring(const std::string& identifier) {
    std::erase_if(regions_,
                  [&](const MonitoredRegion& entry) { return entry.region->identifier() == identifier; });
}

std::vector<std::shared_ptr<CLRegion>> LocationDevice::monitoredRegions() const {
    std::vector<std::shared_ptr<CLRegion>> regions;
    for (const auto& entry : regions_) {
        regions.push_back(entry.region);
    }
    return regions;
}

// Prunes and collects in one pass. The returned strong pointers keep each manager alive while a
// caller loops, and the loop is unaffected by later changes to managers_.
std::vector<std::shared_ptr<CLLocationManager>> LocationDevice::managers() {
    std::vector<std::shared_ptr<CLLocationManager>> live;
    std::erase_if(managers_, [&](const std::weak_ptr<CLLocationManager>& weak) {
        auto manager = weak.lock();
        if (!manager) {
            return true;
        }
        live.push_back(std::move(manager));
        return false;
    });
    return live;
}

void LocationDevice::updateRegions(const CLLocation& fix) {
    std::vector<std::pair<CLLocationManager::Crossing, std::shared_ptr<CLRegion>>> crossings;
    for (auto& entry : regions_) {
        const bool inside = entry.region->contains(fix.coordinate());
        const std::optional<bool> before = entry.inside;
        // Stored even when the notify flags suppress the report, so switching a flag on later does
        // not bring up an old crossing.
        entry.inside = inside;
        if (!before || *before == inside) {
            continue;
        }
        if (inside && entry.region->notifyOnEntry()) {
            crossings.emplace_back(CLLocationManager::Crossing::entry, entry.region);
        } else if (!inside && entry.region->notifyOnExit()) {
            crossings.emplace_back(CLLocationManager::Crossing::exit, entry.region);
        }
    }
    for (const auto& manager : managers()) {
        for (const auto& [crossing, region] : crossings) {
            manager->reportCrossing(crossing, region);
        }
    }
}

}  // namespace vyn
