#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "NotificationService/LocalNotificationType.hpp"
#include "foundation/NSObject.hpp"
#include "usernotifications/UNUserNotificationCenter.hpp"
#include "usernotifications/UNUserNotificationCenterDelegate.hpp"

namespace vyn {

// Asks for the notification permission and schedules local notifications one second ahead; shows them with
// sound even while the app is in the foreground. The notification centre answers on a queue of its own
// choosing, so scheduling may run off the main thread; the service holds nothing that changes. One instance
// for the process.
class LocalNotificationService : public NSObject, public UNUserNotificationCenterDelegate {
public:
    static const std::shared_ptr<LocalNotificationService>& shared();

    // Becomes the centre's delegate and asks for alert, sound and badge; once granted, schedules `type`.
    void requestAuthorization(std::optional<LocalNotificationType> type);
    // Schedules `type` when notifications are allowed, after asking when nobody has decided yet.
    void triggerNotification(LocalNotificationType type);

    void userNotificationCenter(
        UNUserNotificationCenter& center, const UNNotification& notification,
        std::function<void(UNNotificationPresentationOptions)> completionHandler) override;

    explicit LocalNotificationService(std::shared_ptr<UNUserNotificationCenter> center);

private:
    void setupNotification(const LocalNotificationType& type);
    std::weak_ptr<LocalNotificationService> weakSelf();

    std::shared_ptr<UNUserNotificationCenter> center_;
};

}  // namespace vyn
