#pragma once

#include <vector>

#include "ScreenImage.hpp"

namespace vyn::test {

// A rectangle of a screen, in points, whose pixels a comparison leaves out.
struct ScreenRegion {
    int x;
    int y;
    int width;
    int height;

    bool contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

// Which pixels of a drawn screen differ from its reference. A pixel differs when one of its channels is
// further than `channelTolerance` from the reference's.
class ScreenDifference {
public:
    ScreenDifference(const ScreenImage& reference, const ScreenImage& drawn, int channelTolerance,
                     const std::vector<ScreenRegion>& leftOut);

    bool sameSize() const { return sameSize_; }
    int differingPixels() const { return differing_; }
    double differingShare() const;
    // The reference faded to grey with every differing pixel in red.
    const ScreenImage& picture() const { return picture_; }

private:
    bool sameSize_;
    int differing_ = 0;
    ScreenImage picture_;
};

}  // namespace vyn::test
