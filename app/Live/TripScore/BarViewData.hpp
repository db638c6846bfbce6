#pragma once

#include <string>
#include <vector>

#include "coregraphics/CGFloat.hpp"
#include "uikit/UIColor.hpp"
#include "vyncore/VynCoreVYNTripRankScaleVO.hpp"

namespace vyn {

// One band of the score bar: its bounds, caption (always empty) and colour.
struct BarViewData {
    int upperCap = 0;
    int lowerCap = 0;
    std::string text;
    UIColor color;

    // From one band of the reply: absent bounds read 0; the category's colour, the primary background colour
    // without a category.
    explicit BarViewData(const VynCoreVYNTripRankScaleVO& data);
    BarViewData(int upperCap, int lowerCap, std::string text, UIColor color);

    int interval() const { return upperCap - lowerCap; }

    // Each band's lower bound, then the last band's upper bound: n bands give n + 1 texts, none give none.
    static std::vector<std::string> intervalPoints(const std::vector<BarViewData>& data);
    // The on-screen width of each band in a bar `totalWidth` wide: its share of the summed intervals, where
    // an interval below 0 counts as 0. A sum of 0 gives no band at all (an empty list).
    static std::vector<CGFloat> bandWidths(const std::vector<BarViewData>& data, CGFloat totalWidth);
};

}  // namespace vyn
