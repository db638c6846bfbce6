#pragma once

#include <optional>
#include <string>

#include "usernotifications/UNNotificationContent.hpp"
#include "usernotifications/UNTimeIntervalNotificationTrigger.hpp"

namespace vyn {

// A notification to show: adding a request whose identifier is pending replaces the pending one. Without a
// trigger it is delivered at once (on the next turn of the run loop).
class UNNotificationRequest {
public:
    UNNotificationRequest(std::string identifier, UNNotificationContent content,
                          std::optional<UNTimeIntervalNotificationTrigger> trigger)
        : identifier_(std::move(identifier)), content_(std::move(content)), trigger_(trigger) {}

    const std::string& identifier() const { return identifier_; }
    const UNNotificationContent& content() const { return content_; }
    const std::optional<UNTimeIntervalNotificationTrigger>& trigger() const { return trigger_; }

private:
    std::string identifier_;
    UNNotificationContent content_;
    std::optional<UNTimeIntervalNotificationTrigger> trigger_;
};

}  // namespace vyn
