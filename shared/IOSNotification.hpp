#pragma once

#include "ObservableSettings.hpp"

namespace vyn {

// The poster over the default notification center; delivery is synchronous on the posting thread.
class IOSNotification final : public ObservableSettings {
public:
    void postNotification(VYNNotificationName name,
                          std::optional<NotificationValue::Dictionary> userInfo) const override;
};

}  // namespace vyn
