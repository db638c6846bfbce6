#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dispatch/Clock.hpp"

namespace vyn {

// A point in time, independent of calendar and time zone. A value type.
//
// "Now" is read from Clock::current(), so a virtual clock gives virtual dates.
class Date {
public:
    // The current instant.
    Date();
    explicit Date(Clock::time_point instant) : instant_(instant) {}
    // `seconds` after 1970-01-01T00:00:00Z (negative: before). The fraction is kept to the microsecond, which
    // is as much as a double holds for today's dates; so epochMs / 1000.0 round-trips exactly.
    static Date dateWithTimeIntervalSince1970(double seconds);
    static Date fromMillisecondsSince1970(std::int64_t milliseconds);
    // Reads the form `iso8601String` writes (also with a "+hh:mm"/"-hh:mm" offset instead of "Z"); nothing
    // for any other text.
    static std::optional<Date> fromISO8601(std::string_view text);

    Clock::time_point instant() const { return instant_; }
    double timeIntervalSince1970() const;
    // Whole milliseconds since the epoch, rounded toward the past (so -1 for half a millisecond before).
    std::int64_t millisecondsSince1970() const;
    // Seconds from `other` to this date: positive when this date is later.
    double timeIntervalSince(const Date& other) const;
    // UTC, e.g. "2024-03-05T08:09:00Z" or "2024-03-05T08:09:10.250Z": the fraction of the second only when
    // it is not zero, in the fewest of 3, 6 or 9 digits that hold it exactly.
    std::string iso8601String() const;

    auto operator<=>(const Date&) const = default;

private:
    Clock::time_point instant_;
};

}  // namespace vyn
