/*
 * Keeps each local notification request in pending_ with its own run-loop timer until it falls
 * due. add checks the trigger and hands the request to schedule, which stores it under a fresh
 * token; the timer later passes that token to fire, which takes the entry out, schedules it again
 * if it repeats, and asks the delegate how to present it. mutex_ guards both lists, the token
 * counter and the delegate. It is not recursive, so it is released before schedule, answer or the
 * delegate is called.
 */
#include "usernotifications/UNUserNotificationCenter.hpp"

#include <algorithm>
#include <chrono>

#include "dispatch/DispatchQueue.hpp"
#include "usernotifications/NotificationDevice.hpp"

namespace vyn {

namespace {

// Runs `completion` with `arguments` on a global queue, if there is a completion.
template <class Completion, class... Arguments>
void answer(Completion completion, Arguments... arguments) {
    if (completion) {
        // The closure owns copies of the completion and its arguments, so it can run after the
        // caller has returned and needs no lock on the center.
        DispatchQueue::global()->async(
            [completion = std::move(completion), arguments...] { completion(arguments...); });
    }
}

}  // namespace

const std::shared_ptr<UNUserNotificationCenter>& UNUserNotificationCenter::current() {
    // schedule calls shared_from_this, so the center has to be owned by a shared_ptr.
    static const auto center = std::make_shared<UNUserNotificationCenter>();
    return center;
}

void UNUserNotificationCenter::resetForTesting() {
    // nextToken_ keeps counting across a reset, so a timer callback left over from before it
    // cannot match a request added afterwards.
    std::lock_guard lock(mutex_);
    for (const auto& entry : pending_) {
        RunLoop::main().cancel(entry.timer);
    }
    pending_.clear();
    delivered_.clear();
    delegate_.reset();
}

std::weak_ptr<UNUserNotificationCenterDelegate> UNUserNotificationCenter::delegate() const {
    std::lock_guard lock(mutex_);
    return delegate_;
}

void UNUserNotificationCenter::setDelegate(std::weak_ptr<UNUserNotificationCenterDelegate> delegate) {
    std::lock_guard lock(mutex_);
    delegate_ = std::move(delegate);
}

void UNUserNotificationCenter::requestAuthorization(
    UNAuthorizationOptions options, std::function<void(bool, std::optional<UNError>)> completionHandler) {
    NotificationDevice::shared().requestAuthorization(
        options, [completionHandler = std::move(completionHandler)](bool granted) {
            if (completionHandler) {
                // A refusal by the user arrives as granted == false; the error is empty either
                // way.
                completionHandler(granted, std::nullopt);
            }
        });
}

void UNUserNotificationCenter::getNotificationSettings(
    std::function<void(UNNotificationSettings)> completionHandler) {
    answer(std::move(completionHandler),
           UNNotificationSettings{NotificationDevice::shared().authorizationStatus()});
}

void UNUserNotificationCenter::add(UNNotificationRequest request,
                                   std::function<void(std::optional<UNError>)> completionHandler) {
    const auto& trigger = request.trigger();
    // A refused request returns before schedule, so a pending request with the same identifier
    // stays in place with its timer.
    if (trigger && !trigger->isValid()) {
        answer(std::move(completionHandler),
               std::optional<UNError>(UNError{UNError::Code::invalidTrigger,
                                              "The time interval must be positive, and at least 60 s when "
                                              "the trigger repeats."}));
        return;
    }
    schedule(std::move(request), trigger ? trigger->timeInterval() : 0);
    answer(std::move(completionHandler), std::optional<UNError>());
}

void UNUserNotificationCenter::getPendingNotificationRequests(
    std::function<void(std::vector<UNNotificationRequest>)> completionHandler) {
    std::vector<UNNotificationRequest> requests;
    {
        // The lock covers only the copying; the completion gets a snapshot that later changes do
        // not touch.
        std::lock_guard lock(mutex_);
        for (const auto& entry : pending_) {
            requests.push_back(entry.request);
        }
    }
    answer(std::move(completionHandler), std::move(requests));
}

void UNUserNotificationCenter::getDeliveredNotifications(
    std::function<void(std::vector<UNNotification>)> completionHandler) {
    std::vector<UNNotification> delivered;
    {
        std::lock_guard lock(mutex_);
        delivered = delivered_;
    }
    answer(std::move(completionHandler), std::move(delivered));
}

void UNUserNotificationCenter::schedule(UNNotificationRequest request, double delaySeconds) {
    // The deadline counts from now, and a delay of 0 still goes through the run loop instead of
    // delivering inside the caller.
    const auto deadline = Clock::currentTime() + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double>(delaySeconds));
    std::lock_guard lock(mutex_);
    // Keeps at most one pending entry per identifier. The old timer is cancelled together with its
    // entry.
    std::erase_if(pending_, [&](const Pending& entry) {
        const bool replaced = entry.request.identifier() == request.identifier();
        if (replaced) {
            RunLoop::main().cancel(entry.timer);
        }
        return replaced;
    });
    // The token tells apart two requests with the same identifier. If "a" is added twice and gets
    // tokens 1 and 2, a late fire(1) finds no entry and leaves the second request alone.
    const std::uint64_t token = nextToken_++;
    std::weak_ptr<UNUserNotificationCenter> weak =
        std::static_pointer_cast<UNUserNotificationCenter>(shared_from_this());
    // The lock is held until the entry is in pending_, so a timer that goes off at once on another
    // thread waits in fire until its token can be found.
    const auto timer = RunLoop::main().schedule(deadline, [weak, token] {
        if (auto self = weak.lock()) {
            self->fire(token);
        }
    });
    pending_.push_back({std::move(request), token, timer});
}

void UNUserNotificationCenter::fire(std::uint64_t token) {
    std::optional<UNNotificationRequest> due;
    {
        std::lock_guard lock(mutex_);
        auto found = std::find_if(pending_.begin(), pending_.end(),
                                  [&](const Pending& entry) { return entry.token == token; });
        // The request was replaced or reset after its timer had already gone off.
        if (found == pending_.end()) {
            return;
        }
        due = std::move(found->request);
        pending_.erase(found);
    }
    // Comes before the permission check, so a repeating request keeps its rhythm while
    // notifications are not allowed. It passes a copy because due is moved from further down.
    if (due->trigger() && due->trigger()->repeats()) {
        schedule(*due, due->trigger()->timeInterval());
    }
    if (!allowsNotifications(NotificationDevice::shared().authorizationStatus())) {
        return;
    }
    const UNNotification notification{std::move(*due), Date(Clock::currentTime())};
    std::shared_ptr<UNUserNotificationCenterDelegate> delegate;
    {
        std::lock_guard lock(mutex_);
        delivered_.push_back(notification);
        // The strong pointer keeps the delegate alive through the call below, which runs without
        // the lock so that the delegate may call back into the center.
        delegate = delegate_.lock();
    }
    if (!delegate) {
        NotificationDevice::shared().recordPresentation(
            {notification, UNNotificationPresentationOptions::none});
        return;
    }
    // The delegate may answer late, or (wrongly) twice: the first answer counts.
    auto answered = std::make_shared<std::once_flag>();
    delegate->userNotificationCenter(
        *this, notification, [notification, answered](UNNotificationPresentationOptions options) {
            // Copies of the handler share one flag through the shared_ptr, so a second answer is
            // dropped whichever copy or thread it comes from.
            std::call_once(*answered, [&] {
                NotificationDevice::shared().recordPresentation({notification, options});
            });
        });
}

}  // namespace vyn
