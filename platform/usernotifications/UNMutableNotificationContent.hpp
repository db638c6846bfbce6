#pragma once

#include "usernotifications/UNNotificationContent.hpp"

namespace vyn {

// Notification content being put together; hand it to a request, which keeps a copy.
class UNMutableNotificationContent : public UNNotificationContent {
public:
    void setTitle(std::string title) { title_ = std::move(title); }
    void setSubtitle(std::string subtitle) { subtitle_ = std::move(subtitle); }
    void setBody(std::string body) { body_ = std::move(body); }
    void setSound(std::optional<UNNotificationSound> sound) { sound_ = std::move(sound); }
    void setBadge(std::optional<int> badge) { badge_ = badge; }
};

}  // namespace vyn
