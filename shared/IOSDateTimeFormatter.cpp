#include "IOSDateTimeFormatter.hpp"

#include "foundation/DateFormatter.hpp"

namespace vyn {

std::string IOSDateTimeFormatter::epochToDate(std::int64_t epoch, std::string_view format) const {
    // Seconds with the milliseconds as the fraction.
    const auto date = Date::dateWithTimeIntervalSince1970(static_cast<double>(epoch) / 1000.0);
    DateFormatter formatter;
    formatter.setDateFormat(std::string(format));
    return formatter.stringFromDate(date);
}

}  // namespace vyn
