/*
 * Turns an animated image source into one UIImage animation with a single fixed step.
 * animatedImageWithSource reads each frame with its delay, and animatedImageWithFrames converts
 * the delays to whole milliseconds and finds their greatest common divisor. A frame's own delay is
 * then expressed by how often it is repeated, because the animation gives equal time to each
 * entry.
 */
#include "UIKit/ImageView/GifFrameTiming.hpp"

#include <numeric>
#include <string>
#include <utility>

namespace vyn {

namespace {

constexpr double minimumDelay = 0.1;

// Empty both when the key is absent and when its value is not a number.
std::optional<double> number(const NotificationValue::Dictionary& dictionary, std::string_view key) {
    const auto* value = dictionary.find(key);
    return value != nullptr ? value->numberValue() : std::nullopt;
}

}  // namespace

double delayForImageAtIndex(std::size_t index, const std::shared_ptr<CGImageSource>& source) {
    const auto properties = CGImageSourceCopyPropertiesAtIndex(source, index);
    const auto* gifValue = properties ? properties->find(kCGImagePropertyGIFDictionary) : nullptr;
    const auto* gif = gifValue != nullptr ? gifValue->dictionaryValue() : nullptr;
    double delay = 0;
    if (gif != nullptr) {
        auto chosen = number(*gif, kCGImagePropertyGIFUnclampedDelayTime);
        // Only an unclamped delay of exactly 0 leads to the clamped one; an absent unclamped delay
        // ends as 0 and is raised to the minimum below.
        if (chosen && *chosen == 0) {
            chosen = number(*gif, kCGImagePropertyGIFDelayTime);
        }
        delay = chosen.value_or(0);
    }
    return delay < minimumDelay ? minimumDelay : delay;
}

// Euclid's algorithm: 200 and 300 are swapped to 300 and 200, leave 100, then 200 % 100 is 0 and
// the result is 100. A missing value yields the other one, two missing yield 0. Values that are
// present must be positive, since the smaller one is a divisor.
int gcdForPair(std::optional<int> a, std::optional<int> b) {
    if (!a || !b) {
        return b ? *b : a.value_or(0);
    }
    int larger = *a;
    int smaller = *b;
    if (larger < smaller) {
        std::swap(larger, smaller);
    }
    while (true) {
        const int rest = larger % smaller;
        if (rest == 0) {
            return smaller;
        }
        larger = smaller;
        smaller = rest;
    }
}

int gcdForArray(const std::vector<int>& array) {
    if (array.empty()) {
        return 1;
    }
    // Starting from the first element makes the first round pair it with itself, which changes
    // nothing.
    int running = array.front();
    for (const int value : array) {
        running = gcdForPair(value, running);
    }
    return running;
}

std::shared_ptr<UIImage> animatedImageWithFrames(const std::vector<GifFrame>& frames) {
    std::vector<CGImage> images;
    std::vector<int> delays;
    for (const auto& frame : frames) {
        if (!frame.image) {
            continue;
        }
        images.push_back(*frame.image);
        delays.push_back(static_cast<int>(frame.delay * 1000.0));
    }
    const int duration = std::accumulate(delays.begin(), delays.end(), 0);
    const int gcd = gcdForArray(delays);
    std::vector<std::shared_ptr<UIImage>> shown;
    for (std::size_t index = 0; index < images.size(); ++index) {
        auto frame = UIImage::make(images[index]);
        // Delays of 200 and 300 have gcd 100, so the frames appear 2 and 3 times; the sum 500 is
        // halved to 250, and the five entries play in 0.25 s.
        for (int repeat = 0; repeat < delays[index] / gcd; ++repeat) {
            shown.push_back(frame);
        }
    }
    return UIImage::animatedImage(std::move(shown), static_cast<double>(duration / 2) / 1000.0);
}

std::shared_ptr<UIImage> animatedImageWithSource(const std::shared_ptr<CGImageSource>& source) {
    std::vector<GifFrame> frames;
    const auto count = CGImageSourceGetCount(source);
    for (std::size_t index = 0; index < count; ++index) {
        frames.push_back(
            {CGImageSourceCreateImageAtIndex(source, index), delayForImageAtIndex(index, source)});
    }
    return animatedImageWithFrames(frames);
}

}  // namespace vyn
