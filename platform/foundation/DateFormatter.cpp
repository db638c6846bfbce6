/*
 * Formats and parses dates through an ICU formatter that is built lazily from the pattern, locale
 * and time zone. The setters and copy assignment drop the built formatter, and the next format or
 * parse opens a new one through `opened()`. Text crosses between UTF-8 outside and UTF-16 inside
 * ICU, and instants cross as UDate, a double count of milliseconds since 1970.
 */
#include "foundation/DateFormatter.hpp"

#include <unicode/udat.h>

#include "foundation/IcuString.hpp"
#include "foundation/Utf16.hpp"

namespace vyn {
namespace {

// Whole milliseconds and the remainder are converted apart, then added, so a part finer than a
// millisecond is kept as far as a double can hold it. For -1.5 ms the floor is -2 and the rest
// 0.5.
UDate toUDate(const Date& date) {
    const auto sinceEpoch = date.instant().time_since_epoch();
    const auto millis = std::chrono::floor<std::chrono::milliseconds>(sinceEpoch);
    const auto rest = std::chrono::duration<double, std::milli>(sinceEpoch - millis).count();
    return static_cast<UDate>(millis.count()) + rest;
}

}  // namespace

namespace {

// Gives a null pointer when the pattern is not UTF-8 or ICU refuses the arguments. UDAT_PATTERN is
// passed for both styles because ICU reads the pattern argument just in that case.
icu::LocalUDateFormatPointer open(const std::string& pattern, const Locale& locale, const TimeZone& zone) {
    if (!Utf16::isValidUtf8(pattern)) {
        return icu::LocalUDateFormatPointer();
    }
    const std::u16string pattern16 = Utf16::fromUtf8(pattern);
    const std::u16string zone16 = Utf16::fromUtf8(zone.identifier());
    UErrorCode status = U_ZERO_ERROR;
    icu::LocalUDateFormatPointer format(udat_open(UDAT_PATTERN, UDAT_PATTERN, locale.identifier().c_str(),
                                                  zone16.data(), static_cast<int32_t>(zone16.size()),
                                                  pattern16.data(), static_cast<int32_t>(pattern16.size()),
                                                  &status));
    if (U_FAILURE(status)) {
        return icu::LocalUDateFormatPointer();
    }
    return format;
}

}  // namespace

struct DateFormatter::Opened {
    icu::LocalUDateFormatPointer format;
};

DateFormatter::DateFormatter() : locale_(Locale::current()), timeZone_(TimeZone::current()) {}
// `opened_` is left empty, so the copy opens its own ICU object and the two share no mutable
// state.
DateFormatter::DateFormatter(const DateFormatter& other)
    : pattern_(other.pattern_), locale_(other.locale_), timeZone_(other.timeZone_) {}
DateFormatter& DateFormatter::operator=(const DateFormatter& other) {
    if (this != &other) {
        pattern_ = other.pattern_;
        locale_ = other.locale_;
        timeZone_ = other.timeZone_;
        opened_.reset();
    }
    return *this;
}
// Defaulted here rather than in the header because unique_ptr needs the complete `Opened` to
// destroy it.
DateFormatter::DateFormatter(DateFormatter&&) noexcept = default;
DateFormatter& DateFormatter::operator=(DateFormatter&&) noexcept = default;
DateFormatter::~DateFormatter() = default;

void DateFormatter::setDateFormat(std::string pattern) {
    pattern_ = std::move(pattern);
    opened_.reset();
}

void DateFormatter::setLocale(Locale locale) {
    locale_ = std::move(locale);
    opened_.reset();
}

void DateFormatter::setTimeZone(TimeZone zone) {
    timeZone_ = std::move(zone);
    opened_.reset();
}

// A failed open is cached as well: a bad pattern costs one attempt, then stays null until a
// setting changes.
DateFormatter::Opened& DateFormatter::opened() const {
    if (!opened_) {
        opened_ = std::make_unique<Opened>(Opened{open(pattern_, locale_, timeZone_)});
    }
    return *opened_;
}

std::string DateFormatter::stringFromDate(const Date& date) const {
    const auto& format = opened().format;
    if (format.isNull()) {
        return "";
    }
    const UDate instant = toUDate(date);
    // The lambda can run twice, the second time with a buffer of the length ICU asked for.
    auto text = icuString([&](UChar* buffer, int32_t capacity, UErrorCode* status) {
        return udat_format(format.getAlias(), instant, buffer, capacity, nullptr, status);
    });
    return text ? Utf16::toUtf8(*text) : std::string();
}

std::optional<Date> DateFormatter::dateFromString(std::string_view text) const {
    const auto& format = opened().format;
    if (format.isNull() || !Utf16::isValidUtf8(text)) {
        return std::nullopt;
    }
    // Lenient parsing would roll an impossible day such as 32 January into the next month instead
    // of failing.
    udat_setLenient(format.getAlias(), false);
    const std::u16string text16 = Utf16::fromUtf8(text);
    UErrorCode status = U_ZERO_ERROR;
    int32_t position = 0;
    const UDate parsed =
        udat_parse(format.getAlias(), text16.data(), static_cast<int32_t>(text16.size()), &position, &status);
    // ICU stops without error at the first text it does not need, so the end position must be
    // compared to catch trailing characters.
    if (U_FAILURE(status) || position != static_cast<int32_t>(text16.size())) {
        return std::nullopt;
    }
    return Date(Clock::time_point(
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(parsed))));
}

}  // namespace vyn
