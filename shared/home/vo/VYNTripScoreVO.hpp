#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "home/vo/VYNAlertOverviewVO.hpp"
#include "home/vo/VYNScoreCategoryType.hpp"
#include "home/vo/VYNTripRankScaleVO.hpp"
#include "json/JsonField.hpp"
#include "trip/VYNTripVO.hpp"

namespace vyn {

// The score block of the driver's last trip.
struct VYNTripScoreVO {
    std::optional<std::int32_t> score;
    std::optional<VYNTripVO> tripInfo;
    std::optional<VYNScoreCategoryType> category;
    std::optional<std::vector<VYNTripRankScaleVO>> rankScale;
    std::optional<std::string> status;
    std::optional<std::vector<VYNAlertOverviewVO>> alerts;
    std::optional<std::vector<std::string>> carouselTexts;
    // Never absent to a reader: absent is false, and equality, hash and text form treat the two alike. Kept
    // optional so that a null in the reply reads as false and a false is left out when written.
    std::optional<bool> showStopTripButton;

    bool showStopTripButtonValue() const { return showStopTripButton.value_or(false); }
    // How the flag is stored: false as absent.
    static std::optional<bool> storedFlag(bool flag) {
        return flag ? std::optional<bool>(true) : std::nullopt;
    }

    bool operator==(const VYNTripScoreVO& other) const;
    std::int32_t hash() const;
    std::string description() const;

    static constexpr auto jsonFields() {
        return std::tuple{jsonOptional("score", &VYNTripScoreVO::score),
                          jsonOptional("trip_info", &VYNTripScoreVO::tripInfo),
                          jsonOptional("category", &VYNTripScoreVO::category),
                          jsonOptional("rank_scale", &VYNTripScoreVO::rankScale),
                          jsonOptional("status", &VYNTripScoreVO::status),
                          jsonOptional("trip_alerts_overview", &VYNTripScoreVO::alerts),
                          jsonOptional("carousel_texts", &VYNTripScoreVO::carouselTexts),
                          jsonDefaulted("show_stop_trip_button", &VYNTripScoreVO::showStopTripButton)};
    }
};

}  // namespace vyn
