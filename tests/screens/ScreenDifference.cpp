#include "ScreenDifference.hpp"

#include <algorithm>
#include <cstdlib>

namespace vyn::test {
namespace {

// What the same tree drawn on another machine may change, and what it may not. The screens are compared at
// one pixel per point, each pixel the average of the four drawn for it.
// - Glyph and shape edges: another FreeType or pixman smooths (hints, antialiases) an edge differently, which
//   moves the pixels along the edge by any amount, but only those: an edge is at most two pixels wide here.
//   A pixel further than this from the reference in a channel is sharp; a line of text moved or changed
//   makes more sharp pixels than the share allowed below, a few smoothed edges fewer.
constexpr int kSharpTolerance = 16;
// About thirty pixels of a phone screen.
constexpr double kSharpShareAllowed = 0.0001;
// - Ink: smoothing only moves pixels next to an edge that both drawings have. A sharp pixel whose
//   neighbourhood is flat in one of the two drawings (no neighbour sharply off from it) stands where the
//   other drawing has no edge at all: something was drawn, or left out, there. The smallest glyph of the kit
//   (an 18-point arrow) makes more than a dozen of them; a stray pixel or two may be a dot smoothed away.
constexpr int kInkPixelsAllowed = 2;
// - Filled areas: their pixels are the colour asked for, give or take the rounding of blending a few layers
//   (one or two levels a layer). A colour moved by 16 levels, the smallest change of a colour that must not
//   pass, is twice this; rounding stays well under it. An area pixel is flat in the reference and its whole
//   3x3 neighbourhood is further than this: smoothing never makes one, since it changes only pixels at an
//   edge, which are not flat, and a glyph grown by a pixel changes a band narrower than three; the inside of
//   anything filled that is three points across shows a changed colour. None is allowed.
constexpr int kAreaTolerance = 8;
constexpr int kReach = 1;

int channelDistance(const std::uint8_t* left, const std::uint8_t* right) {
    int distance = 0;
    for (int channel = 0; channel < 3; ++channel) {
        distance = std::max(distance, std::abs(left[channel] - right[channel]));
    }
    return distance;
}

// Whether no pixel around (x, y) is sharply off from it.
bool flatAround(const ScreenImage& image, int x, int y) {
    for (int dy = -kReach; dy <= kReach; ++dy) {
        for (int dx = -kReach; dx <= kReach; ++dx) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx >= 0 && ny >= 0 && nx < image.width() && ny < image.height() &&
                channelDistance(image.pixel(x, y), image.pixel(nx, ny)) > kSharpTolerance) {
                return false;
            }
        }
    }
    return true;
}

std::uint8_t faded(const std::uint8_t* rgb) {
    return static_cast<std::uint8_t>(192 + (rgb[0] + rgb[1] + rgb[2]) / 12);
}

}  // namespace

ScreenDifference::ScreenDifference(const ScreenImage& reference, const ScreenImage& drawn,
                                   const std::vector<ScreenRegion>& leftOut)
    : sameSize_(reference.width() == drawn.width() && reference.height() == drawn.height()),
      picture_(reference.width(), reference.height()) {
    const int width = reference.width();
    const int height = reference.height();
    // Per pixel: how far the drawn one is from the reference, in its furthest channel; -1 where left out.
    std::vector<int> distances(static_cast<std::size_t>(width) * height, 0);
    const auto at = [&](int x, int y) -> int& { return distances[static_cast<std::size_t>(y) * width + x]; };
    const auto inside = [&](int x, int y) { return x < drawn.width() && y < drawn.height(); };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool left = std::any_of(leftOut.begin(), leftOut.end(),
                                          [&](const ScreenRegion& region) { return region.contains(x, y); });
            at(x, y) = left            ? -1
                       : !inside(x, y) ? 255
                                       : channelDistance(reference.pixel(x, y), drawn.pixel(x, y));
        }
    }
    const auto inArea = [&](int x, int y) {
        if (x < kReach || y < kReach || x >= width - kReach || y >= height - kReach ||
            !flatAround(reference, x, y)) {
            return false;
        }
        for (int dy = -kReach; dy <= kReach; ++dy) {
            for (int dx = -kReach; dx <= kReach; ++dx) {
                if (at(x + dx, y + dy) <= kAreaTolerance) {
                    return false;
                }
            }
        }
        return true;
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool sharp = at(x, y) > kSharpTolerance;
            const bool ink =
                sharp && (flatAround(reference, x, y) || !inside(x, y) || flatAround(drawn, x, y));
            const bool area = inArea(x, y);
            sharp_ += sharp ? 1 : 0;
            ink_ += ink ? 1 : 0;
            area_ += area ? 1 : 0;
            if (sharp || area) {
                picture_.setPixel(x, y, 230, 0, 0);
            } else {
                const auto grey = faded(reference.pixel(x, y));
                picture_.setPixel(x, y, grey, grey, grey);
            }
        }
    }
}

bool ScreenDifference::matches() const {
    return sameSize_ && area_ == 0 && ink_ <= kInkPixelsAllowed && sharpShare() <= kSharpShareAllowed;
}

double ScreenDifference::sharpShare() const {
    const double pixels = static_cast<double>(picture_.width()) * picture_.height();
    return pixels > 0 ? sharp_ / pixels : 1.0;
}

}  // namespace vyn::test
