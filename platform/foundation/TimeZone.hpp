#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/Date.hpp"

namespace vyn {

// A geopolitical time zone ("Europe/Berlin", "UTC", "GMT+05:30"), backed by ICU's zone data. A value type.
class TimeZone {
public:
    // The zone of `identifier`, or nothing when ICU does not know it.
    static std::optional<TimeZone> make(std::string_view identifier);
    static TimeZone utc();

    // The device's zone: the one set with setCurrent, else the one $TZ names (a leading ":" is ignored), else
    // the system's zone, else UTC. Read on every call.
    static TimeZone current();
    // Overrides the device's zone; nothing goes back to $TZ. Thread-safe.
    static void setCurrent(std::optional<TimeZone> zone);

    const std::string& identifier() const { return identifier_; }
    // The offset from UTC at `date`, daylight saving included.
    int secondsFromGMT(const Date& date) const;

    bool operator==(const TimeZone&) const = default;

private:
    explicit TimeZone(std::string identifier) : identifier_(std::move(identifier)) {}

    std::string identifier_;
};

}  // namespace vyn
