/*
 * Turns numbers and epoch times into the text the host prints.
 */
#include "Formatting.hpp"

#include <ctime>
#include <iomanip>
#include <sstream>

namespace vyn {

std::string fixed(double value, int digits) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(digits) << value;
    return text.str();
}

std::string utcTime(std::int64_t epochMilliseconds, const char* format) {
    // Whole seconds only: the division drops the milliseconds, so 1999 becomes second 1.
    const std::time_t seconds = epochMilliseconds / 1000;
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[40];
    std::strftime(text, sizeof text, format, &parts);
    return text;
}

}  // namespace vyn
