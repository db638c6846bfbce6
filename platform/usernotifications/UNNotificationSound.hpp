#pragma once

#include <optional>
#include <string>

namespace vyn {

// The sound a notification plays: the system's default, or a named sound file of the app.
class UNNotificationSound {
public:
    static UNNotificationSound defaultSound() { return UNNotificationSound(std::nullopt); }
    static UNNotificationSound named(std::string name) { return UNNotificationSound(std::move(name)); }

    // The file name; nothing for the default sound.
    const std::optional<std::string>& name() const { return name_; }

    bool operator==(const UNNotificationSound&) const = default;

private:
    explicit UNNotificationSound(std::optional<std::string> name) : name_(std::move(name)) {}

    std::optional<std::string> name_;
};

}  // namespace vyn
