/*
 * Checks that dates take the present from the installed clock, and that they convert to and from
 * ISO 8601 text and epoch milliseconds without losing or shifting the instant.
 */
#include <gmock/gmock.h>

#include "dispatch/Clock.hpp"
#include "foundation/Date.hpp"

namespace vyn {
namespace {

using namespace std::chrono_literals;

TEST(DateTest, NowComesFromTheClockInUse) {
    auto clock = VirtualClock::install(Clock::time_point(1'700'000'000'123ms));
    EXPECT_EQ(Date().millisecondsSince1970(), 1'700'000'000'123);
    // The start is 22:13:20.123, and 2.5 s more gives 22:13:22.623.
    clock->advanceBy(2500ms);
    EXPECT_EQ(Date().iso8601String(), "2023-11-14T22:13:22.623Z");
    Clock::install(nullptr);
}

TEST(DateTest, Iso8601TextWritesTheFewestFractionDigitsThatHoldTheInstant) {
    struct Case {
        Clock::duration sinceEpoch;
        const char* text;
    };
    // Fractions come in groups of three digits: none for whole seconds, then 3, 6 or 9. The
    // instant before the epoch belongs to the previous second, so -1 ms is written as 59.999 and
    // not as a negative fraction.
    const Case cases[] = {
        {std::chrono::sys_days(std::chrono::year(2024) / 3 / 5).time_since_epoch() + 8h + 9min,
         "2024-03-05T08:09:00Z"},
        {std::chrono::sys_days(std::chrono::year(2024) / 3 / 5).time_since_epoch() + 8h + 9min + 10s + 250ms,
         "2024-03-05T08:09:10.250Z"},
        {1s + 1us, "1970-01-01T00:00:01.000001Z"},
        {1s + 1ns, "1970-01-01T00:00:01.000000001Z"},
        {-1ms, "1969-12-31T23:59:59.999Z"},
    };
    for (const auto& c : cases) {
        const Date date{Clock::time_point(c.sinceEpoch)};
        EXPECT_EQ(date.iso8601String(), c.text);
        // The same text must read back to the same instant, down to the nanosecond.
        EXPECT_EQ(Date::fromISO8601(c.text), date) << c.text;
    }
}

TEST(DateTest, ReadsOffsetsAndRefusesMalformedText) {
    // Two hours ahead of UTC, 00:13:20 is 22:13:20 on the day before.
    EXPECT_EQ(Date::fromISO8601("2023-11-15T00:13:20+02:00")->iso8601String(), "2023-11-14T22:13:20Z");
    // Each text breaks one rule: empty, no time, no zone, month 13, February 30, hour 24, a point
    // without digits, trailing text, and a space in place of the T.
    for (const char* bad : {"", "2023-11-14", "2023-11-14T22:13:20", "2023-13-14T22:13:20Z",
                            "2023-02-30T00:00:00Z", "2023-11-14T24:00:00Z", "2023-11-14T22:13:20.Z",
                            "2023-11-14T22:13:20Zjunk", "2023-11-14 22:13:20Z"}) {
        EXPECT_EQ(Date::fromISO8601(bad), std::nullopt) << bad;
    }
}

TEST(DateTest, EpochMillisecondsSurviveTheTripThroughSeconds) {
    for (std::int64_t ms :
         {0LL, 1500LL, 1'700'000'000'123LL, 1'700'000'000'999LL, 4'102'444'800'001LL, -1LL, -1501LL}) {
        // Most of these values divided by 1000 have no exact double, so the conversion must round
        // to the millisecond; cutting off could give one less.
        const Date date = Date::dateWithTimeIntervalSince1970(static_cast<double>(ms) / 1000.0);
        EXPECT_EQ(date.millisecondsSince1970(), ms);
        EXPECT_EQ(date, Date::fromMillisecondsSince1970(ms));
    }
    // Truncation goes toward the past: half a millisecond before the epoch is millisecond -1.
    EXPECT_EQ(Date(Clock::time_point(-500us)).millisecondsSince1970(), -1);
    EXPECT_EQ(Date::fromMillisecondsSince1970(1500).timeIntervalSince(Date::fromMillisecondsSince1970(500)),
              1.0);
}

}  // namespace
}  // namespace vyn
