#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Date.hpp"
#include "foundation/Locale.hpp"
#include "foundation/TimeZone.hpp"

namespace vyn {

// Dates to text and back with an ICU date pattern ("dd MMM yy, hh:mm a"; letters are fields, text in single
// quotes is literal). The locale and time zone default to the device's current ones, read when the formatter
// is made. Not thread-safe; make one per use or per thread.
class DateFormatter {
public:
    DateFormatter();

    DateFormatter(const DateFormatter& other);
    DateFormatter& operator=(const DateFormatter& other);
    DateFormatter(DateFormatter&&) noexcept;
    DateFormatter& operator=(DateFormatter&&) noexcept;
    ~DateFormatter();

    void setDateFormat(std::string pattern);
    const std::string& dateFormat() const { return pattern_; }
    void setLocale(Locale locale);
    const Locale& locale() const { return locale_; }
    void setTimeZone(TimeZone zone);
    const TimeZone& timeZone() const { return timeZone_; }

    // The date in the pattern; the empty text when the pattern is not valid or is not UTF-8.
    std::string stringFromDate(const Date& date) const;
    // The date that `text` spells in the pattern (the whole text must be used); nothing when it does not.
    std::optional<Date> dateFromString(std::string_view text) const;

private:
    struct Opened;
    // The ICU formatter for the current pattern, locale and zone: opened on first use and kept until one of
    // them changes, as opening one costs far more than formatting with it.
    Opened& opened() const;

    std::string pattern_;
    Locale locale_;
    TimeZone timeZone_;
    mutable std::unique_ptr<Opened> opened_;
};

}  // namespace vyn
