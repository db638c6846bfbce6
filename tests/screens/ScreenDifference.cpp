#include "ScreenDifference.hpp"

#include <algorithm>
#include <cstdlib>

namespace vyn::test {
namespace {

bool channelsDiffer(const std::uint8_t* left, const std::uint8_t* right, int tolerance) {
    for (int channel = 0; channel < 3; ++channel) {
        if (std::abs(left[channel] - right[channel]) > tolerance) {
            return true;
        }
    }
    return false;
}

std::uint8_t faded(const std::uint8_t* rgb) {
    return static_cast<std::uint8_t>(192 + (rgb[0] + rgb[1] + rgb[2]) / 12);
}

}  // namespace

ScreenDifference::ScreenDifference(const ScreenImage& reference, const ScreenImage& drawn,
                                   int channelTolerance, const std::vector<ScreenRegion>& leftOut)
    : sameSize_(reference.width() == drawn.width() && reference.height() == drawn.height()),
      picture_(reference.width(), reference.height()) {
    for (int y = 0; y < reference.height(); ++y) {
        for (int x = 0; x < reference.width(); ++x) {
            const auto* expected = reference.pixel(x, y);
            const auto left = std::any_of(leftOut.begin(), leftOut.end(),
                                          [&](const ScreenRegion& region) { return region.contains(x, y); });
            const auto inside = x < drawn.width() && y < drawn.height();
            if (!left && (!inside || channelsDiffer(expected, drawn.pixel(x, y), channelTolerance))) {
                ++differing_;
                picture_.setPixel(x, y, 230, 0, 0);
            } else {
                const auto grey = faded(expected);
                picture_.setPixel(x, y, grey, grey, grey);
            }
        }
    }
}

double ScreenDifference::differingShare() const {
    const double pixels = static_cast<double>(picture_.width()) * picture_.height();
    return pixels > 0 ? differing_ / pixels : 1.0;
}

}  // namespace vyn::test
