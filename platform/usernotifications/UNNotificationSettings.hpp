#pragma once

#include "usernotifications/UNAuthorizationStatus.hpp"

namespace vyn {

// The app's notification settings at the moment they were read.
struct UNNotificationSettings {
    UNAuthorizationStatus authorizationStatus = UNAuthorizationStatus::notDetermined;
};

}  // namespace vyn
