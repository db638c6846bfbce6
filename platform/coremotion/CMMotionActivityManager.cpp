/*
 * Registers the app's activity handler with the shared MotionDevice and runs it on the chosen
 * queue, using a generation number to discard updates meant for an earlier handler.
 */
#include "coremotion/CMMotionActivityManager.hpp"

#include "coremotion/MotionDevice.hpp"

namespace vyn {

std::shared_ptr<CMMotionActivityManager> CMMotionActivityManager::create() {
    auto manager = std::make_shared<CMMotionActivityManager>(Token{});
    MotionDevice::shared().attach(manager);
    return manager;
}

bool CMMotionActivityManager::isActivityAvailable() {
    return MotionDevice::shared().isAvailable();
}

CMAuthorizationStatus CMMotionActivityManager::authorizationStatus() {
    return MotionDevice::shared().authorizationStatus();
}

void CMMotionActivityManager::startActivityUpdates(std::shared_ptr<DispatchQueue> queue,
                                                   CMMotionActivityHandler handler) {
    ++generation_;
    queue_ = queue ? std::move(queue) : DispatchQueue::main();
    handler_ = std::move(handler);
    // An empty handler leaves updates off and never reaches the device. The queue and handler are
    // stored before started() because post() reads both.
    if (handler_) {
        MotionDevice::shared().started(*this);
    }
}

void CMMotionActivityManager::stopActivityUpdates() {
    ++generation_;
    handler_ = nullptr;
    queue_.reset();
}

// Call only while isUpdating() holds: stopActivityUpdates() releases queue_, which is dereferenced
// here.
void CMMotionActivityManager::post(const std::optional<CMMotionActivity>& activity) {
    std::weak_ptr<CMMotionActivityManager> weak =
        std::static_pointer_cast<CMMotionActivityManager>(shared_from_this());
    queue_->async([weak = std::move(weak), generation = generation_, activity] {
        auto self = weak.lock();
        // Testing the handler alone would not catch a restart. An update posted at generation 3 is
        // dropped after a stop (4) and a new start (5), although a handler is set again.
        if (!self || self->generation_ != generation || !self->handler_) {
            return;
        }
        // A copy: the handler may replace itself.
        auto handler = self->handler_;
        handler(activity);
    });
}

}  // namespace vyn
