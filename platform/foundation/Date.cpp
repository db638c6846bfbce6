/*
 * Converts an instant, held as a Clock time point, to and from seconds, milliseconds and ISO 8601
 * text. Both directions go through the time since 1970-01-01T00:00:00Z, so a zone offset matters
 * just to the reader, which takes it out before building the instant. Milliseconds and the day of
 * the written text are rounded down rather than toward zero, which keeps dates before 1970 right.
 * The reader walks the text from left to right and gives nothing at the first part that does not
 * fit.
 */
#include "foundation/Date.hpp"

#include <cmath>
#include <cstdio>

namespace vyn {
namespace {

using std::chrono::duration_cast;
using std::chrono::floor;
using Nanoseconds = std::chrono::nanoseconds;

// Reads exactly `count` decimal digits and refuses signs and spaces. It checks the bounds itself,
// so callers may ask near the end of the text. After a false result `out` may hold a partial
// number.
bool digitsAt(std::string_view text, std::size_t at, std::size_t count, int& out) {
    if (at + count > text.size()) {
        return false;
    }
    out = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

Date::Date() : instant_(Clock::currentTime()) {}

Date Date::dateWithTimeIntervalSince1970(double seconds) {
    // llround has no defined result for NaN or infinity, so these become the epoch.
    if (!std::isfinite(seconds)) {
        return Date(Clock::time_point());
    }
    const auto micros = static_cast<std::int64_t>(std::llround(seconds * 1e6));
    return Date(Clock::time_point(duration_cast<Clock::duration>(std::chrono::microseconds(micros))));
}

Date Date::fromMillisecondsSince1970(std::int64_t milliseconds) {
    return Date(Clock::time_point(duration_cast<Clock::duration>(std::chrono::milliseconds(milliseconds))));
}

double Date::timeIntervalSince1970() const {
    return std::chrono::duration<double>(instant_.time_since_epoch()).count();
}

std::int64_t Date::millisecondsSince1970() const {
    return floor<std::chrono::milliseconds>(instant_.time_since_epoch()).count();
}

double Date::timeIntervalSince(const Date& other) const {
    return std::chrono::duration<double>(instant_ - other.instant_).count();
}

std::string Date::iso8601String() const {
    const auto sinceEpoch = duration_cast<Nanoseconds>(instant_.time_since_epoch());
    // Floor keeps the time of day from going negative before 1970: one second before the epoch is
    // day -1 with 23:59:59 left over, not day 0 with -1 second.
    const auto days = floor<std::chrono::days>(sinceEpoch);
    const std::chrono::year_month_day date{std::chrono::sys_days(days)};
    const auto inDay = sinceEpoch - days;
    const std::chrono::hh_mm_ss<Nanoseconds> time{inDay};
    char text[64];
    int length =
        std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                      static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                      static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                      static_cast<int>(time.seconds().count()));
    std::string result(text, static_cast<std::size_t>(length));
    const auto nanos = time.subseconds().count();
    if (nanos != 0) {
        char fraction[32];
        // Picks the shortest exact width: 250,000,000 ns gives ".250" and 250,500,000 ns gives
        // ".250500". The zero padding matters, as 5 ms must read ".005".
        if (nanos % 1'000'000 == 0) {
            std::snprintf(fraction, sizeof fraction, ".%03lld", static_cast<long long>(nanos / 1'000'000));
        } else if (nanos % 1'000 == 0) {
            std::snprintf(fraction, sizeof fraction, ".%06lld", static_cast<long long>(nanos / 1'000));
        } else {
            std::snprintf(fraction, sizeof fraction, ".%09lld", static_cast<long long>(nanos));
        }
        result += fraction;
    }
    return result + "Z";
}

std::optional<Date> Date::fromISO8601(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The length test comes before the fixed positions are indexed; 20 is the 19 characters up to
    // the seconds plus at least a "Z".
    if (!digitsAt(text, 0, 4, year) || text.size() < 20 || text[4] != '-' || !digitsAt(text, 5, 2, month) ||
        text[7] != '-' || !digitsAt(text, 8, 2, day) || text[10] != 'T' || !digitsAt(text, 11, 2, hour) ||
        text[13] != ':' || !digitsAt(text, 14, 2, minute) || text[16] != ':' ||
        !digitsAt(text, 17, 2, second)) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // ok() knows month lengths and leap years, so 2023-02-29 is refused. A leap second (60) is
    // refused too.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    std::size_t at = 19;
    std::int64_t nanos = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        std::size_t digits = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            // Digits past the ninth are skipped over but not added, so a long fraction is cut to
            // whole nanoseconds and cannot overflow.
            if (digits < 9) {
                nanos = nanos * 10 + (text[at] - '0');
            }
            ++digits;
            ++at;
        }
        if (digits == 0) {
            return std::nullopt;
        }
        // Scales a short fraction to nanoseconds: ".25" gives 25 after two digits, then seven more
        // tens make 250,000,000.
        for (std::size_t i = digits; i < 9; ++i) {
            nanos *= 10;
        }
    }
    std::int64_t offsetSeconds = 0;
    if (at < text.size() && text[at] == 'Z') {
        ++at;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        int offsetHours = 0, offsetMinutes = 0;
        if (!digitsAt(text, at + 1, 2, offsetHours) || at + 3 >= text.size() || text[at + 3] != ':' ||
            !digitsAt(text, at + 4, 2, offsetMinutes) || offsetHours > 23 || offsetMinutes > 59) {
            return std::nullopt;
        }
        offsetSeconds = (offsetHours * 3600 + offsetMinutes * 60) * (text[at] == '+' ? 1 : -1);
        at += 6;
    } else {
        return std::nullopt;
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    // The offset is subtracted because local time runs ahead of UTC by it: 08:09:00+05:30 has an
    // offset of 19,800 seconds and becomes 02:39:00Z.
    const auto sinceEpoch = std::chrono::sys_days(date).time_since_epoch() + std::chrono::hours(hour) +
                            std::chrono::minutes(minute) + std::chrono::seconds(second - offsetSeconds) +
                            Nanoseconds(nanos);
    return Date(Clock::time_point(duration_cast<Clock::duration>(sinceEpoch)));
}

}  // namespace vyn
