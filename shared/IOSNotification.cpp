/*
 * Turns a notification name into its text and posts it through the default center, moving the user
 * info along.
 */
#include "IOSNotification.hpp"

#include "foundation/NotificationCenter.hpp"

namespace vyn {

void IOSNotification::postNotification(VYNNotificationName name,
                                       std::optional<NotificationValue::Dictionary> userInfo) const {
    NotificationCenter::defaultCenter().post(std::string(value(name)), nullptr, std::move(userInfo));
}

}  // namespace vyn
