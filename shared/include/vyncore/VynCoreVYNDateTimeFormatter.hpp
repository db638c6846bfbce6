#pragma once

#include <cstdint>
#include <string>

namespace vyn {

// Formats epoch milliseconds with a date pattern.
class VynCoreVYNDateTimeFormatter {
public:
    virtual ~VynCoreVYNDateTimeFormatter() = default;
    virtual std::string epochToDateEpoch(std::int64_t epoch, const std::string& format) const = 0;
};

}  // namespace vyn
