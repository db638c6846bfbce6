#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vyn {

// Formats epoch milliseconds with a date pattern of the platform's formatter syntax.
class VYNDateTimeFormatter {
public:
    virtual ~VYNDateTimeFormatter() = default;
    virtual std::string epochToDate(std::int64_t epoch, std::string_view format) const = 0;
};

}  // namespace vyn
