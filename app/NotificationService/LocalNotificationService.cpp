/*
 * Gets permission for local notifications and schedules them through the notification centre.
 * triggerNotification reads the current settings first, then either schedules at once or goes
 * through requestAuthorization, which schedules after a grant. Both answers arrive in callbacks
 * that hold the service weakly, so a pending answer does not keep it alive.
 */
#include "NotificationService/LocalNotificationService.hpp"

#include "log/Logger.hpp"

namespace vyn {

const std::shared_ptr<LocalNotificationService>& LocalNotificationService::shared() {
    static const auto instance =
        std::make_shared<LocalNotificationService>(UNUserNotificationCenter::current());
    return instance;
}

LocalNotificationService::LocalNotificationService(std::shared_ptr<UNUserNotificationCenter> center)
    : center_(std::move(center)) {}

// The service must already be owned by a shared_ptr, as shared() arranges; shared_from_this cannot
// work on a stack object or inside the constructor.
std::weak_ptr<LocalNotificationService> LocalNotificationService::weakSelf() {
    return std::static_pointer_cast<LocalNotificationService>(shared_from_this());
}

void LocalNotificationService::requestAuthorization(std::optional<LocalNotificationType> type) {
    // Being the delegate is what brings foreground notifications to userNotificationCenter below.
    center_->setDelegate(weakSelf());
    const auto options =
        UNAuthorizationOptions::alert | UNAuthorizationOptions::sound | UNAuthorizationOptions::badge;
    center_->requestAuthorization(options, [weak = weakSelf(), type = std::move(type)](
                                               bool granted, const std::optional<UNError>& error) {
        const auto self = weak.lock();
        // Without a type this only asks for permission. A refusal or an error ends here, with
        // nothing scheduled.
        if (granted && !error && self && type) {
            self->setupNotification(*type);
        }
    });
}

void LocalNotificationService::triggerNotification(LocalNotificationType type) {
    center_->getNotificationSettings(
        [weak = weakSelf(), type = std::move(type)](UNNotificationSettings settings) {
            const auto self = weak.lock();
            if (!self) {
                return;
            }
            switch (settings.authorizationStatus) {
                case UNAuthorizationStatus::notDetermined:
                    // No scheduling is needed after this call: requestAuthorization carries the
                    // type along and schedules it once granted.
                    self->requestAuthorization(type);
                    break;
                case UNAuthorizationStatus::authorized:
                case UNAuthorizationStatus::provisional:
                    self->setupNotification(type);
                    break;
                // A refused permission lands here; the notification is dropped with only a log
                // line.
                default:
                    Logger::d("something wrong");
                    break;
            }
        });
}

void LocalNotificationService::setupNotification(const LocalNotificationType& type) {
    // One second, not repeating; the system requires an interval greater than zero, so "at once"
    // cannot be written as 0.
    const UNTimeIntervalNotificationTrigger trigger(1, false);
    center_->add(UNNotificationRequest(type.identifier(), type.content(), trigger));
}

void LocalNotificationService::userNotificationCenter(
    UNUserNotificationCenter&, const UNNotification&,
    std::function<void(UNNotificationPresentationOptions)> completionHandler) {
    // The handler has to be called with the wanted options, or the system shows nothing while the
    // app is in the foreground.
    completionHandler(UNNotificationPresentationOptions::alert | UNNotificationPresentationOptions::badge |
                      UNNotificationPresentationOptions::sound);
}

}  // namespace vyn
