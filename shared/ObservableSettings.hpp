#pragma once

#include <optional>

#include "foundation/NotificationValue.hpp"
#include "network/notification/VYNNotificationName.hpp"

namespace vyn {

// Posts the layer's notifications to the host.
class ObservableSettings {
public:
    virtual ~ObservableSettings() = default;
    // Posts `name` with no object and the given user info (none when nothing is given); observers have run
    // when this returns.
    virtual void postNotification(VYNNotificationName name,
                                  std::optional<NotificationValue::Dictionary> userInfo) const = 0;
};

}  // namespace vyn
