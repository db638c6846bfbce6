#pragma once

#include <optional>
#include <string>

namespace vyn {

// The texts of a free-form local notification; made without a subtitle.
class NotificationContent {
public:
    NotificationContent(std::string title, std::string body)
        : title_(std::move(title)), body_(std::move(body)) {}

    const std::string& title() const { return title_; }
    const std::optional<std::string>& subtitle() const { return subtitle_; }
    const std::string& body() const { return body_; }

private:
    std::string title_;
    std::optional<std::string> subtitle_;
    std::string body_;
};

}  // namespace vyn
