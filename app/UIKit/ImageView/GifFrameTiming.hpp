#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "coregraphics/CGImage.hpp"
#include "imageio/CGImageSource.hpp"
#include "uikit/UIImage.hpp"

namespace vyn {

// The pacing rule of the animated loader image: every frame's delay in whole milliseconds (at least 100),
// each frame repeated delay / gcd times, the whole cycle played in half the file's time (the millisecond sum
// halved by integer division).

// One frame as read from the file: its image (nothing when it could not be made) and its delay in seconds.
struct GifFrame {
    std::optional<CGImage> image;
    double delay = 0;
};

// 0.1 s, or the frame's unclamped delay (its clamped delay when the unclamped one is exactly 0) when that
// is longer.
double delayForImageAtIndex(std::size_t index, const std::shared_ptr<CGImageSource>& source);
int gcdForPair(std::optional<int> a, std::optional<int> b);
// 1 for an empty list.
int gcdForArray(const std::vector<int>& array);
// A frame without an image is left out together with its delay, so frames and delays stay in step.
std::shared_ptr<UIImage> animatedImageWithFrames(const std::vector<GifFrame>& frames);
std::shared_ptr<UIImage> animatedImageWithSource(const std::shared_ptr<CGImageSource>& source);

}  // namespace vyn
