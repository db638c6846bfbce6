#pragma once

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

    void setDateFormat(std::string pattern) { pattern_ = std::move(pattern); }
    const std::string& dateFormat() const { return pattern_; }
    void setLocale(Locale locale) { locale_ = std::move(locale); }
    const Locale& locale() const { return locale_; }
    void setTimeZone(TimeZone zone) { timeZone_ = std::move(zone); }
    const TimeZone& timeZone() const { return timeZone_; }

    // The date in the pattern; the empty text when the pattern is not valid or is not UTF-8.
    std::string stringFromDate(const Date& date) const;
    // The date that `text` spells in the pattern (the whole text must be used); nothing when it does not.
    std::optional<Date> dateFromString(std::string_view text) const;

private:
    std::string pattern_;
    Locale locale_;
    TimeZone timeZone_;
};

}  // namespace vyn
