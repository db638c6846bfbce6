#pragma once

namespace vyn {

enum class UNAuthorizationStatus {
    notDetermined = 0,
    denied = 1,
    authorized = 2,
    provisional = 3,
    ephemeral = 4,
};

// Whether notifications of this app reach the user.
inline bool allowsNotifications(UNAuthorizationStatus status) {
    return status == UNAuthorizationStatus::authorized || status == UNAuthorizationStatus::provisional ||
           status == UNAuthorizationStatus::ephemeral;
}

}  // namespace vyn
