#pragma once

#include "foundation/Date.hpp"
#include "usernotifications/UNNotificationRequest.hpp"

namespace vyn {

// A delivered notification: its request and when it was delivered.
struct UNNotification {
    UNNotificationRequest request;
    Date date;
};

}  // namespace vyn
