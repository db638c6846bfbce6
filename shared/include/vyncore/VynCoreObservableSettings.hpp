/*
 * Declares an abstract interface with one operation, which an implementer overrides to deliver a
 * named notification.
 */
#pragma once

#include <memory>
#include <optional>

#include "foundation/NotificationValue.hpp"
#include "vyncore/VynCoreVYNNotificationName.hpp"

namespace vyn {

// Posts the layer's notifications to the host.
class VynCoreObservableSettings {
public:
    virtual ~VynCoreObservableSettings() = default;
    // An absent userInfo is distinct from an empty dictionary, so implementers must handle both.
    virtual void postNotificationNotificationName(
        const std::shared_ptr<VynCoreVYNNotificationName>& notificationName,
        const std::optional<NotificationValue::Dictionary>& userInfo) = 0;
};

}  // namespace vyn
