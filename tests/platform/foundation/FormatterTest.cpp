/*
 * Checks the text that date and number formatters produce for given patterns, locales, time zones
 * and rounding modes, and which inputs give no result. It also checks how the current time zone
 * and locale are found, from an explicit setting or from the environment. The current zone and
 * locale are process-wide, so the fixture clears them after each test, while tests that change
 * environment variables put those back themselves.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "foundation/DateFormatter.hpp"
#include "foundation/Locale.hpp"
#include "foundation/NumberFormatter.hpp"
#include "foundation/TimeZone.hpp"

namespace vyn {
namespace {

class FormatterTest : public testing::Test {
protected:
    void TearDown() override {
        Locale::setCurrent(std::nullopt);
        TimeZone::setCurrent(std::nullopt);
    }
};

TEST_F(FormatterTest, DateFormatterFollowsPatternLocaleAndTimeZone) {
    // Each case formats one instant with a formatter of its own, so no setting carries over from
    // the case before.
    struct Case {
        std::int64_t epochMs;
        const char* pattern;
        const char* locale;
        const char* zone;
        const char* text;
    };
    // The curly quote in the pattern is ordinary text, unlike the ASCII quote, which encloses
    // literal words and is doubled to write itself. Etc/GMT-2 has its sign reversed by convention
    // and lies two hours ahead of UTC, so 22:13 becomes 12:13 AM on the next day. The epoch falls
    // on the evening of 31 December 1969 in New York.
    const Case cases[] = {
        {1'700'000'000'000, "dd MMM\u2018yy, hh:mm a", "en_US", "UTC", "14 Nov\u201823, 10:13 PM"},
        {1'700'000'000'000, "dd MMM\u2018yy, hh:mm a", "en_US", "Etc/GMT-2", "15 Nov\u201823, 12:13 AM"},
        {0, "dd MMM\u2018yy, hh:mm a", "en_US", "UTC", "01 Jan\u201870, 12:00 AM"},
        {0, "yyyy", "en_US", "America/New_York", "1969"},
        {1500, "ss.SSS", "en_US", "UTC", "01.500"},
        {1'700'000'000'000, "d MMM yy HH:mm:ss Z", "en_IN", "Asia/Kolkata", "15 Nov 23 03:43:20 +0530"},
        {1'700'000'000'000, "EEEE d. MMMM", "de_DE", "Europe/Berlin", "Dienstag 14. November"},
        {1'700'000'000'000, "'at' HH 'o''clock'", "en_US", "UTC", "at 22 o'clock"},
    };
    for (const auto& c : cases) {
        DateFormatter formatter;
        formatter.setDateFormat(c.pattern);
        formatter.setLocale(Locale(c.locale));
        // Making a zone gives nothing for an unknown identifier, so the cases must name zones that
        // exist.
        formatter.setTimeZone(*TimeZone::make(c.zone));
        EXPECT_EQ(formatter.stringFromDate(Date::fromMillisecondsSince1970(c.epochMs)), c.text) << c.pattern;
    }
}

TEST_F(FormatterTest, DateFormatterUsesTheDevicesZoneAndLocaleWhenMade) {
    TimeZone::setCurrent(*TimeZone::make("Asia/Kolkata"));
    Locale::setCurrent(Locale("en_US"));
    // Made after the current zone and locale are set and given neither itself. Midnight UTC is
    // 05:30 in Kolkata, which shows that the zone was picked up.
    DateFormatter formatter;
    formatter.setDateFormat("HH:mm a");
    EXPECT_EQ(formatter.stringFromDate(Date::fromMillisecondsSince1970(0)), "05:30 AM");
}

TEST_F(FormatterTest, AReusedDateFormatterFollowsEveryChangeAndCopiesKeepTheirOwnSettings) {
    const auto instant = Date::fromMillisecondsSince1970(1'700'000'000'000);
    DateFormatter formatter;
    formatter.setDateFormat("HH:mm");
    formatter.setLocale(Locale("en_US"));
    formatter.setTimeZone(TimeZone::utc());
    EXPECT_EQ(formatter.stringFromDate(instant), "22:13");
    // Taken between changes, to show that later changes to the original do not reach the copy.
    const DateFormatter copy = formatter;
    // Each setter from here on is called after a text has already been produced, so nothing kept
    // from the earlier formatting may be used again.
    formatter.setTimeZone(*TimeZone::make("Asia/Kolkata"));
    EXPECT_EQ(formatter.stringFromDate(instant), "03:43");
    formatter.setDateFormat("yyyy");
    EXPECT_EQ(formatter.stringFromDate(instant), "2023");
    formatter.setLocale(Locale("ar_EG"));
    EXPECT_NE(formatter.stringFromDate(instant), "2023");  // Arabic-Indic digits
    EXPECT_EQ(copy.stringFromDate(instant), "22:13");
}

TEST_F(FormatterTest, DateFormatterBadPatternsAndTextGiveNothing) {
    DateFormatter formatter;
    formatter.setLocale(Locale("en_US"));
    formatter.setTimeZone(TimeZone::utc());
    // The bytes FF and FE do not occur in UTF-8, so this pattern cannot be read, and the result is
    // an empty string.
    formatter.setDateFormat("yyyy\xff\xfe");
    EXPECT_EQ(formatter.stringFromDate(Date()), "");
    formatter.setDateFormat("yyyy-MM-dd HH:mm");
    // The pattern has no seconds, so the parsed instant is 22:13:00, which is 20 s before the
    // round 1,700,000,000 s.
    EXPECT_EQ(formatter.dateFromString("2023-11-14 22:13"),
              Date::fromMillisecondsSince1970(1'699'999'980'000));
    // The whole text has to match, and values out of range are refused instead of being carried
    // into the next month or day.
    EXPECT_EQ(formatter.dateFromString("2023-11-14 22:13 trailing"), std::nullopt);
    EXPECT_EQ(formatter.dateFromString("2023-13-45 99:99"), std::nullopt);
    EXPECT_EQ(formatter.dateFromString(""), std::nullopt);
}

TEST_F(FormatterTest, NumberFormatterDecimalStyleDigitsAndRounding) {
    struct Case {
        double value;
        const char* locale;
        int maximumFractionDigits;
        NumberFormatter::RoundingMode rounding;
        const char* text;
    };
    using Mode = NumberFormatter::RoundingMode;
    // 0.125 and 0.375 are exact in binary, so they are true ties: half-even gives 0.12 and 0.38,
    // half-up turns 0.125 into 0.13. Whole digits follow the same rule, with 2.5 giving 2 and -1.5
    // giving -2. The up mode raises 1.01 to 1.1 although it is far from a tie. The last case
    // groups digits in twos after the first three, as is usual in India.
    const Case cases[] = {
        {2.0, "en_US", 2, Mode::halfEven, "2"},
        {1234.5, "en_US", 2, Mode::halfEven, "1,234.5"},
        {3.14159, "en_US", 2, Mode::halfEven, "3.14"},
        {0.125, "en_US", 2, Mode::halfEven, "0.12"},
        {0.125, "en_US", 2, Mode::halfUp, "0.13"},
        {0.375, "en_US", 2, Mode::halfEven, "0.38"},
        {-1.5, "en_US", 0, Mode::halfEven, "-2"},
        {2.5, "en_US", 0, Mode::halfEven, "2"},
        {1.01, "en_US", 1, Mode::up, "1.1"},
        {1234567.891, "de_DE", 2, Mode::halfEven, "1.234.567,89"},
        {1234567.891, "en_IN", 2, Mode::halfEven, "12,34,567.89"},
    };
    for (const auto& c : cases) {
        NumberFormatter formatter;
        formatter.setNumberStyle(NumberFormatter::Style::decimal);
        // With no minimum, trailing zeros are dropped, so 2.0 is written as "2".
        formatter.minimumFractionDigits = 0;
        formatter.maximumFractionDigits = c.maximumFractionDigits;
        formatter.roundingMode = c.rounding;
        formatter.locale = Locale(c.locale);
        EXPECT_EQ(formatter.stringFromNumber(c.value), c.text) << c.value << " " << c.locale;
    }
}

TEST_F(FormatterTest, NumberFormatterStylesAndUnformattableValues) {
    NumberFormatter formatter;
    formatter.locale = Locale("en_US");
    // Without a style there is no grouping and no fraction, and the tie 1234.5 goes to the even
    // 1234.
    EXPECT_EQ(formatter.stringFromNumber(1234.5), "1234");
    formatter.setNumberStyle(NumberFormatter::Style::decimal);
    // Decimal style on its own allows three fraction digits, so 1.23456 is rounded to 1.235.
    EXPECT_EQ(formatter.stringFromNumber(1.23456), "1.235");
    formatter.minimumFractionDigits = 2;
    EXPECT_EQ(formatter.stringFromNumber(1), "1.00");
    EXPECT_EQ(formatter.stringFromNumber(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
    EXPECT_EQ(formatter.stringFromNumber(std::numeric_limits<double>::infinity()), std::nullopt);
    // A negative digit count makes even a plain 1 unformattable; the result is empty, as it is for
    // NaN and infinity.
    formatter.maximumFractionDigits = -1;
    EXPECT_EQ(formatter.stringFromNumber(1), std::nullopt);
}

TEST_F(FormatterTest, TimeZonesAreKnownByIdentifierAndCurrentFollowsTZ) {
    EXPECT_EQ(TimeZone::make("Mars/Olympus_Mons"), std::nullopt);
    EXPECT_EQ(TimeZone::make(""), std::nullopt);
    // One instant in June and one in November, so that Berlin's offset is seen with and without
    // summer time: 7200 s and 3600 s.
    const Date summer = Date::fromMillisecondsSince1970(1'688'000'000'000);
    const Date winter = Date::fromMillisecondsSince1970(1'700'000'000'000);
    EXPECT_EQ(TimeZone::make("Europe/Berlin")->secondsFromGMT(summer), 7200);
    EXPECT_EQ(TimeZone::make("Europe/Berlin")->secondsFromGMT(winter), 3600);
    // A fixed offset works as an identifier too: 5.5 hours are 19800 s.
    EXPECT_EQ(TimeZone::make("GMT+05:30")->secondsFromGMT(winter), 19800);

    const char* old = std::getenv("TZ");
    // Copied before the variable is changed, because setenv may invalidate the pointer that getenv
    // returned.
    const std::string saved = old ? old : "";
    // TZ may start with a colon or hold a path into the zoneinfo folder; both forms have to come
    // down to the plain identifier.
    setenv("TZ", ":America/Los_Angeles", 1);
    EXPECT_EQ(TimeZone::current().identifier(), "America/Los_Angeles");
    setenv("TZ", "/usr/share/zoneinfo/Asia/Tokyo", 1);
    EXPECT_EQ(TimeZone::current().identifier(), "Asia/Tokyo");
    // TZ still names Tokyo here, so the result shows that an explicit zone goes before the
    // environment.
    TimeZone::setCurrent(TimeZone::utc());
    EXPECT_EQ(TimeZone::current().identifier(), "UTC");
    // A variable that was not set is removed again, since an empty TZ is not the same as none.
    old ? setenv("TZ", saved.c_str(), 1) : unsetenv("TZ");
}

TEST_F(FormatterTest, CurrentLocaleFollowsTheEnvironmentUnlessSet) {
    const char* oldAll = std::getenv("LC_ALL");
    const char* oldLang = std::getenv("LANG");
    const std::string savedAll = oldAll ? oldAll : "", savedLang = oldLang ? oldLang : "";
    // LC_ALL takes precedence over LANG, so it has to be gone for the values of LANG to count.
    unsetenv("LC_ALL");
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(Locale::current().identifier(), "de_DE");
    // The encoding after the point is dropped, and the C locale becomes en_US_POSIX.
    setenv("LANG", "C.UTF-8", 1);
    EXPECT_EQ(Locale::current().identifier(), "en_US_POSIX");
    // LANG still holds the C locale, so an explicit locale goes before the environment.
    Locale::setCurrent(Locale("en_IN"));
    EXPECT_EQ(Locale::current().identifier(), "en_IN");
    oldAll ? setenv("LC_ALL", savedAll.c_str(), 1) : unsetenv("LC_ALL");
    oldLang ? setenv("LANG", savedLang.c_str(), 1) : unsetenv("LANG");
}

}  // namespace
}  // namespace vyn
