#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "home/vo/VYNScoreCategoryType.hpp"
#include "trip/VYNTripVO.hpp"

namespace vyn {

// The display row of one trip: its start and end already formatted, so screens never format times. Every
// field may be absent and may be set after construction; rows are shared by reference between a list and
// the faces handed out for it.
struct KLPTripData {
    std::optional<std::string> id;
    std::optional<std::string> header;
    std::optional<std::string> subHeader;
    std::optional<std::string> driverScore;
    std::optional<VYNScoreCategoryType> category;
    std::optional<bool> isScored;

    KLPTripData() = default;
    KLPTripData(std::optional<std::string> id, std::optional<std::string> header,
                std::optional<std::string> subHeader, std::optional<std::string> driverScore,
                std::optional<VYNScoreCategoryType> category, std::optional<bool> isScored);
    // The row of a trip summary: start and end formatted in the device's time zone and locale, "ONGOING"
    // (exactly that text) in place of the end.
    explicit KLPTripData(const VYNTripVO& data);

    bool operator==(const KLPTripData&) const = default;
    std::int32_t hash() const;
    std::string description() const;

    // "14 Nov‘23, 10:13 PM": the ‘ is a literal character, not the pattern's quote.
    static constexpr const char* kDateFormat = "dd MMM\u2018yy, hh:mm a";
    static constexpr const char* kOngoingStatus = "ONGOING";
};

}  // namespace vyn
