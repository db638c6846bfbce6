#pragma once

#include <functional>

#include "usernotifications/UNNotification.hpp"
#include "usernotifications/UNNotificationPresentationOptions.hpp"

namespace vyn {

class UNUserNotificationCenter;

// Hears of notifications that arrive while the app is in the foreground, on the main queue.
class UNUserNotificationCenterDelegate {
public:
    virtual ~UNUserNotificationCenterDelegate() = default;

    // willPresent: answer how to show `notification` by calling `completionHandler` once. By default the
    // notification is not shown.
    virtual void userNotificationCenter(
        UNUserNotificationCenter& center, const UNNotification& notification,
        std::function<void(UNNotificationPresentationOptions)> completionHandler) {
        (void)center;
        (void)notification;
        completionHandler(UNNotificationPresentationOptions::none);
    }
};

}  // namespace vyn
