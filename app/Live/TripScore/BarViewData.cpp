/*
 * Turns the score scale of a reply into bands, and the bands into boundary texts and on-screen
 * widths.
 */
#include "Live/TripScore/BarViewData.hpp"

#include <algorithm>
#include <numeric>

#include "Live/TripScore/SharedEnumAppearance.hpp"
#include "UIKit/Color/ZBackgroundColor.hpp"

namespace vyn {

// The caption isn't set here and keeps its empty default.
BarViewData::BarViewData(const VynCoreVYNTripRankScaleVO& data)
    : upperCap(data.high().value_or(0)),
      lowerCap(data.low().value_or(0)),
      color(data.category() ? categoryColor(*data.category()) : ZBackgroundColor::primary()) {}

BarViewData::BarViewData(int upperCap, int lowerCap, std::string text, UIColor color)
    : upperCap(upperCap), lowerCap(lowerCap), text(std::move(text)), color(color) {}

// Bands 0–40 and 40–100 give "0", "40", "100". An upper bound before the last band is not read, so
// the bands should be in order and adjoin.
std::vector<std::string> BarViewData::intervalPoints(const std::vector<BarViewData>& data) {
    std::vector<std::string> points;
    for (const auto& band : data) {
        points.push_back(std::to_string(band.lowerCap));
    }
    if (!data.empty()) {
        points.push_back(std::to_string(data.back().upperCap));
    }
    return points;
}

// For a bar 200 wide, intervals of 50, 30 and -10 count as 50, 30 and 0, sum to 80 and give widths
// of 125, 75 and 0.
std::vector<CGFloat> BarViewData::bandWidths(const std::vector<BarViewData>& data, CGFloat totalWidth) {
    const auto share = [](const BarViewData& band) { return std::max(band.interval(), 0); };
    const long long sum =
        std::accumulate(data.begin(), data.end(), 0LL,
                        [&](long long total, const BarViewData& band) { return total + share(band); });
    std::vector<CGFloat> widths;
    // Also covers an empty input and avoids dividing by zero below.
    if (sum <= 0) {
        return widths;
    }
    for (const auto& band : data) {
        widths.push_back(totalWidth * static_cast<CGFloat>(share(band)) / static_cast<CGFloat>(sum));
    }
    return widths;
}

}  // namespace vyn
