#pragma once

#include <optional>
#include <string>

#include "usernotifications/UNNotificationSound.hpp"

namespace vyn {

// What a notification shows: texts, sound and badge. A value; UNMutableNotificationContent builds one.
class UNNotificationContent {
public:
    const std::string& title() const { return title_; }
    const std::string& subtitle() const { return subtitle_; }
    const std::string& body() const { return body_; }
    // No sound when absent.
    const std::optional<UNNotificationSound>& sound() const { return sound_; }
    const std::optional<int>& badge() const { return badge_; }

protected:
    std::string title_;
    std::string subtitle_;
    std::string body_;
    std::optional<UNNotificationSound> sound_;
    std::optional<int> badge_;
};

}  // namespace vyn
