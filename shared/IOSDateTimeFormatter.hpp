#pragma once

#include "VYNDateTimeFormatter.hpp"

namespace vyn {

// Formats in the device's current time zone and locale, with a new formatter for every call.
class IOSDateTimeFormatter final : public VYNDateTimeFormatter {
public:
    std::string epochToDate(std::int64_t epoch, std::string_view format) const override;
};

}  // namespace vyn
