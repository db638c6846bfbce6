#pragma once

#include <functional>
#include <memory>

#include "coremotion/CMMotionActivity.hpp"
#include "coremotion/CMMotionActivityManager.hpp"

namespace vyn {

// The framework's one link to the phone's motion-activity service: the permission, its prompt, and the
// samples that trip detection listens to, delivered to one task at a time on the main queue. The decisions
// taken from the samples belong to VYNLocationManager. One instance for the process; main thread only.
class ZCoreMotionManager : public std::enable_shared_from_this<ZCoreMotionManager> {
public:
    using Task = std::function<void(const CMMotionActivity& activity)>;

    static const std::shared_ptr<ZCoreMotionManager>& shared();

    // Calls `completion` with whether motion activity is authorised, then reports the answer as an event.
    void checkMotionPermission(const std::function<void(bool granted)>& completion);
    // True while the permission is still needed (anything but authorised). Sends nothing.
    bool checkMotionPermission() const;
    // Starts updates so that the phone asks, when it has not asked yet. The first update, with or without an
    // activity, stops the updates and runs `completion` just before the permission event is sent.
    void promptActivityPermission(std::function<void()> completion);
    // Only `task` of the latest call receives samples; every delivered update is reported first.
    void startListeningToActivityMonitor(Task task);
    // Reported even when nothing was listening.
    void stopListeningToActivityMonitor();

    const std::shared_ptr<CMMotionActivityManager>& activityManager() const { return activityManager_; }

    explicit ZCoreMotionManager(std::shared_ptr<CMMotionActivityManager> activityManager);

private:
    std::shared_ptr<CMMotionActivityManager> activityManager_;
};

}  // namespace vyn
