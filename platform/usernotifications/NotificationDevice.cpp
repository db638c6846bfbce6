/*
 * Holds the notification permission and settles requests for it, with one mutex guarding the
 * state. A request made once the status is known gets its reply from that status; until then
 * replies wait in a list behind a single open prompt, whose answer sets the status and releases
 * them together. Replies and the prompt handler are posted to dispatch queues, so they can call
 * back in here without deadlocking on the mutex.
 */
#include "usernotifications/NotificationDevice.hpp"

#include "dispatch/DispatchQueue.hpp"

namespace vyn {

NotificationDevice& NotificationDevice::shared() {
    static NotificationDevice device;
    return device;
}

void NotificationDevice::reset() {
    std::lock_guard lock(mutex_);
    status_ = UNAuthorizationStatus::notDetermined;
    promptHandler_ = nullptr;
    promptOpen_ = false;
    // An answer to a prompt raised before the reset still carries the old number, say 0 against 1
    // now, and is ignored.
    ++promptGeneration_;
    waiting_.clear();
    presentations_.clear();
}

UNAuthorizationStatus NotificationDevice::authorizationStatus() const {
    std::lock_guard lock(mutex_);
    return status_;
}

void NotificationDevice::setAuthorizationStatus(UNAuthorizationStatus status) {
    std::lock_guard lock(mutex_);
    status_ = status;
}

void NotificationDevice::setPromptHandler(PromptHandler handler) {
    std::lock_guard lock(mutex_);
    promptHandler_ = std::move(handler);
}

std::vector<NotificationDevice::Presentation> NotificationDevice::presentations() const {
    std::lock_guard lock(mutex_);
    return presentations_;
}

void NotificationDevice::requestAuthorization(UNAuthorizationOptions options,
                                              std::function<void(bool)> reply) {
    std::unique_lock lock(mutex_);
    if (status_ != UNAuthorizationStatus::notDetermined) {
        const bool granted = allowsNotifications(status_);
        lock.unlock();
        DispatchQueue::global()->async([reply = std::move(reply), granted] { reply(granted); });
        return;
    }
    waiting_.push_back(std::move(reply));
    // A request made while the prompt is open only joins the waiting list.
    if (promptOpen_) {
        return;
    }
    promptOpen_ = true;
    if (!promptHandler_) {
        return;
    }
    // The handler is copied here, so replacing it later does not affect this prompt.
    DispatchQueue::main()->async([this, handler = promptHandler_, options, generation = promptGeneration_] {
        handler(options, [this, generation](bool granted) { answer(generation, granted); });
    });
}

void NotificationDevice::answer(unsigned generation, bool granted) {
    std::vector<std::function<void(bool)>> replies;
    {
        std::lock_guard lock(mutex_);
        if (generation != promptGeneration_ || !promptOpen_) {
            return;
        }
        promptOpen_ = false;
        status_ = granted ? UNAuthorizationStatus::authorized : UNAuthorizationStatus::denied;
        // Swapping under the lock empties the list, so each reply is sent once.
        replies.swap(waiting_);
    }
    for (auto& reply : replies) {
        DispatchQueue::global()->async([reply = std::move(reply), granted] { reply(granted); });
    }
}

void NotificationDevice::recordPresentation(Presentation presentation) {
    std::lock_guard lock(mutex_);
    presentations_.push_back(std::move(presentation));
}

}  // namespace vyn
