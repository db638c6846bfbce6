/*
 * Wraps one CMMotionActivityManager for asking about the motion permission, prompting for it and
 * listening to activities, and reports the answers and the listening as analytics events. The
 * prompt and the listener share activityManager_, so the stop after the prompt's first update also
 * ends updates that a listener asked for. Updates arrive on the main queue.
 */
#include "Trip/AutoDetection/ZCoreMotionManager.hpp"

#include "AnalyticsSuite/VYNSegmentsManager.hpp"
#include "dispatch/DispatchQueue.hpp"

namespace vyn {

// Built on the first call. Ownership by a shared_ptr matters: without it weak_from_this() in
// promptActivityPermission is empty, and its handler returns before stopping the updates.
const std::shared_ptr<ZCoreMotionManager>& ZCoreMotionManager::shared() {
    static const auto instance = std::make_shared<ZCoreMotionManager>(CMMotionActivityManager::create());
    return instance;
}

ZCoreMotionManager::ZCoreMotionManager(std::shared_ptr<CMMotionActivityManager> activityManager)
    : activityManager_(std::move(activityManager)) {}

void ZCoreMotionManager::checkMotionPermission(const std::function<void(bool granted)>& completion) {
    // Read once, so the completion and the event carry the same answer. A permission not yet asked
    // for counts as denied here.
    const bool granted = CMMotionActivityManager::authorizationStatus() == CMAuthorizationStatus::authorized;
    completion(granted);
    VYNSegmentsManager::shared().sendEvent(
        granted ? EventType::activityPermissionGranted : EventType::activityPermissionDenied,
        EventSource::here());
}

bool ZCoreMotionManager::checkMotionPermission() const {
    return CMMotionActivityManager::authorizationStatus() != CMAuthorizationStatus::authorized;
}

void ZCoreMotionManager::promptActivityPermission(std::function<void()> completion) {
    std::weak_ptr<ZCoreMotionManager> weakSelf = weak_from_this();
    activityManager_->startActivityUpdates(DispatchQueue::main(),
                                           [weakSelf, completion = std::move(completion)](const auto&) {
                                               const auto self = weakSelf.lock();
                                               if (!self) {
                                                   return;
                                               }
                                               // Stopping comes before the completion, so a
                                               // completion that starts listening is not cut off by
                                               // this stop.
                                               self->activityManager_->stopActivityUpdates();
                                               // Capturing by reference is sound because
                                               // checkMotionPermission calls the lambda before it
                                               // returns.
                                               self->checkMotionPermission([&](bool) {
                                                   if (completion) {
                                                       completion();
                                                   }
                                               });
                                           });
}

void ZCoreMotionManager::startListeningToActivityMonitor(Task task) {
    activityManager_->startActivityUpdates(
        DispatchQueue::main(), [task = std::move(task)](const std::optional<CMMotionActivity>& activity) {
            VYNSegmentsManager::shared().sendEvent(EventType::activityManagerStartedListening,
                                                   EventSource::here());
            // An empty task is allowed: the update is then reported and dropped.
            if (activity && task) {
                task(*activity);
            }
        });
}

void ZCoreMotionManager::stopListeningToActivityMonitor() {
    activityManager_->stopActivityUpdates();
    VYNSegmentsManager::shared().sendEvent(EventType::activityManagerStoppedListening, EventSource::here());
}

}  // namespace vyn
