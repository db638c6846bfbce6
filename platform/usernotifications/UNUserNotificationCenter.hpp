#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "dispatch/RunLoop.hpp"
#include "foundation/NSObject.hpp"
#include "usernotifications/UNAuthorizationOptions.hpp"
#include "usernotifications/UNError.hpp"
#include "usernotifications/UNNotification.hpp"
#include "usernotifications/UNNotificationRequest.hpp"
#include "usernotifications/UNNotificationSettings.hpp"
#include "usernotifications/UNUserNotificationCenterDelegate.hpp"

namespace vyn {

// The app's local notifications. Every member may be called from any thread; completions run on a global
// queue, never on the caller's stack. A request falls due on the run loop's clock: it is delivered (kept
// among the delivered notifications) if the app is allowed notifications at that moment, and handed to the
// delegate's willPresent on the main queue, as the app is in the foreground.
class UNUserNotificationCenter : public NSObject {
public:
    static const std::shared_ptr<UNUserNotificationCenter>& current();

    // Forgets pending and delivered notifications and the delegate.
    void resetForTesting();

    std::weak_ptr<UNUserNotificationCenterDelegate> delegate() const;
    void setDelegate(std::weak_ptr<UNUserNotificationCenterDelegate> delegate);

    // Asks the user, or answers from the known status; `granted` is true when notifications are allowed.
    void requestAuthorization(
        UNAuthorizationOptions options,
        std::function<void(bool granted, std::optional<UNError> error)> completionHandler);
    void getNotificationSettings(std::function<void(UNNotificationSettings settings)> completionHandler);
    // Schedules `request`, replacing a pending one with the same identifier. An invalid trigger is refused
    // through the completion.
    void add(UNNotificationRequest request,
             std::function<void(std::optional<UNError> error)> completionHandler = nullptr);
    void getPendingNotificationRequests(
        std::function<void(std::vector<UNNotificationRequest>)> completionHandler);
    void getDeliveredNotifications(std::function<void(std::vector<UNNotification>)> completionHandler);

private:
    struct Pending {
        UNNotificationRequest request;
        std::uint64_t token;
        RunLoop::TimerId timer;
    };

    void schedule(UNNotificationRequest request, double delaySeconds);
    void fire(std::uint64_t token);

    mutable std::mutex mutex_;
    std::weak_ptr<UNUserNotificationCenterDelegate> delegate_;
    std::vector<Pending> pending_;
    std::vector<UNNotification> delivered_;
    std::uint64_t nextToken_ = 1;
};

}  // namespace vyn
