#pragma once

#include <optional>
#include <string>
#include <variant>

#include "NotificationService/NotificationContent.hpp"
#include "corelocation/CLLocationCoordinate2D.hpp"
#include "usernotifications/UNMutableNotificationContent.hpp"

namespace vyn {

// The seven kinds of local notification, each with a fixed identifier (its case name), texts and sound.
class LocalNotificationType {
public:
    struct RegionAdded {
        std::optional<CLLocationCoordinate2D> coordinates;
    };
    struct Custom {
        NotificationContent data;
    };
    enum class Fixed { driveStarted, overSpeed, locationInBackground, exitHome, enterHome };

    static LocalNotificationType regionAdded(std::optional<CLLocationCoordinate2D> coordinates) {
        return LocalNotificationType(RegionAdded{coordinates});
    }
    static LocalNotificationType custom(NotificationContent data) {
        return LocalNotificationType(Custom{std::move(data)});
    }
    static LocalNotificationType driveStarted() { return LocalNotificationType(Fixed::driveStarted); }
    static LocalNotificationType overSpeed() { return LocalNotificationType(Fixed::overSpeed); }
    static LocalNotificationType locationInBackground() {
        return LocalNotificationType(Fixed::locationInBackground);
    }
    static LocalNotificationType exitHome() { return LocalNotificationType(Fixed::exitHome); }
    static LocalNotificationType enterHome() { return LocalNotificationType(Fixed::enterHome); }

    // Every notification of one kind carries the same identifier, so a later one replaces a pending one.
    std::string identifier() const;
    // New content on every read.
    UNMutableNotificationContent content() const;

private:
    using Kind = std::variant<RegionAdded, Custom, Fixed>;
    explicit LocalNotificationType(Kind kind) : kind_(std::move(kind)) {}

    Kind kind_;
};

}  // namespace vyn
