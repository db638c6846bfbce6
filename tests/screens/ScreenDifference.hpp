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

// How a drawn screen differs from its reference, and whether it still matches it. Three kinds of difference
// are told apart, each with its own bound (the reasons are in the source):
// - a sharp pixel: one of its channels is far from the reference's. Changed texts, shapes and places make
//   them; another machine's font rasteriser makes a few along glyph edges. A few are allowed.
// - an ink pixel: a sharp pixel where one of the two drawings has no edge nearby, so something was drawn or
//   left out there rather than smoothed otherwise. A stray one or two are allowed, not a glyph.
// - an area pixel: the reference is flat around it, and it and every pixel around it are off, even by a
//   little. A changed colour makes them over the whole of what it fills; edges, however they are smoothed,
//   never do. None is allowed.
class ScreenDifference {
public:
    ScreenDifference(const ScreenImage& reference, const ScreenImage& drawn,
                     const std::vector<ScreenRegion>& leftOut);

    bool matches() const;
    bool sameSize() const { return sameSize_; }
    int sharpPixels() const { return sharp_; }
    double sharpShare() const;
    int inkPixels() const { return ink_; }
    int areaPixels() const { return area_; }
    // The reference faded to grey with every sharp or area pixel in red.
    const ScreenImage& picture() const { return picture_; }

private:
    bool sameSize_;
    int sharp_ = 0;
    int ink_ = 0;
    int area_ = 0;
    ScreenImage picture_;
};

}  // namespace vyn::test
