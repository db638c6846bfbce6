#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "coregraphics/CGImage.hpp"
#include "foundation/NotificationValue.hpp"

namespace vyn {

// Keys of a frame's properties: the GIF dictionary, and in it the frame's delay as the file gives it and as
// players show it, in seconds. The shown delay is 0.1 s for a file delay of 10 ms or less, as players do.
inline constexpr std::string_view kCGImagePropertyGIFDictionary = "{GIF}";
inline constexpr std::string_view kCGImagePropertyGIFUnclampedDelayTime = "UnclampedDelayTime";
inline constexpr std::string_view kCGImagePropertyGIFDelayTime = "DelayTime";

// The frames of an animated GIF (giflib), decoded once when the source is made. Each frame image is the
// whole canvas as a viewer shows it at that frame: earlier frames composed under it according to their
// disposal, transparent pixels left transparent. Immutable; safe to read from any thread.
class CGImageSource {
public:
    struct Frame {
        CGImage image;
        double unclampedDelay;
        double delay;
    };

    explicit CGImageSource(std::vector<Frame> frames) : frames_(std::move(frames)) {}

    const std::vector<Frame>& frames() const { return frames_; }

private:
    std::vector<Frame> frames_;
};

// A source over GIF bytes; nullptr when they are not a complete GIF with at least one frame.
std::shared_ptr<CGImageSource> CGImageSourceCreateWithData(std::span<const std::uint8_t> data);
// The number of frames; 0 without a source.
std::size_t CGImageSourceGetCount(const std::shared_ptr<CGImageSource>& source);
// Nothing without a source or past the last frame.
std::optional<CGImage> CGImageSourceCreateImageAtIndex(const std::shared_ptr<CGImageSource>& source,
                                                       std::size_t index);
// { "{GIF}": { "UnclampedDelayTime": seconds, "DelayTime": seconds } }; nothing without a source or past the
// last frame.
std::optional<NotificationValue::Dictionary> CGImageSourceCopyPropertiesAtIndex(
    const std::shared_ptr<CGImageSource>& source, std::size_t index);

}  // namespace vyn
