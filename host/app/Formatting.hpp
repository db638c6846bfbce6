#pragma once

#include <cstdint>
#include <string>

namespace vyn {

// `value` with `digits` digits after the point.
std::string fixed(double value, int digits);
// Epoch milliseconds as UTC, in a strftime format.
std::string utcTime(std::int64_t epochMilliseconds, const char* format);

}  // namespace vyn
