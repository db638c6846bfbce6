/*
 * Checks that recycling pixel memory between bitmaps stays invisible to their users. Each test
 * paints a bitmap red, then creates another of the same size, the case in which memory could be
 * handed on. Stale red in a new bitmap, or red lost from a bitmap or image still in use, would
 * show that memory was reused too early or not cleared.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "coregraphics/CGContext.hpp"

namespace vyn {
namespace {

// Large enough for its pixel memory to be handed on between bitmaps.
constexpr int kSide = 300;

using Bytes = std::array<std::uint8_t, 4>;
constexpr Bytes kTransparent{0, 0, 0, 0};
constexpr Bytes kOpaqueRed{255, 0, 0, 255};

std::shared_ptr<CGContext> paintedRed() {
    auto context = CGContext::makeBitmap(kSide, kSide);
    context->setFillColor({1, 0, 0, 1});
    context->fill(CGRect(0, 0, kSide, kSide));
    return context;
}

TEST(PixelBufferPoolTest, ABitmapStartsTransparentAfterAPaintedOneOfItsSizeWasLetGo) {
    // Drops the last reference at once, so the painted memory is free before the next bitmap asks
    // for the same size.
    paintedRed().reset();
    auto fresh = CGContext::makeBitmap(kSide, kSide);
    for (const auto& [x, y] : {std::pair{0, 0}, {kSide / 2, kSide / 2}, {kSide - 1, kSide - 1}}) {
        EXPECT_EQ(fresh->pixelBytes(x, y), kTransparent) << x << "," << y;
    }
}

TEST(PixelBufferPoolTest, BitmapsAliveTogetherNeverSharePixels) {
    const auto first = paintedRed();
    const auto second = CGContext::makeBitmap(kSide, kSide);
    EXPECT_EQ(second->pixelBytes(kSide / 2, kSide / 2), kTransparent);
    // Both writes go to the second bitmap; with shared memory the first would read blue instead of
    // red.
    second->clear(CGRect(0, 0, kSide, kSide));
    second->setFillColor({0, 0, 1, 1});
    second->fill(CGRect(0, 0, kSide, kSide));
    EXPECT_EQ(first->pixelBytes(kSide / 2, kSide / 2), kOpaqueRed);
}

TEST(PixelBufferPoolTest, AnImageMadeFromABitmapOutlivesItsPixelMemory) {
    // The context is a temporary that is gone after this statement, leaving the image as the
    // remaining user of the pixels.
    CGImage image = paintedRed()->makeImage();
    const auto reused = paintedRed();
    // Had the new bitmap been given the image's memory, this would wipe the image to transparent.
    reused->clear(CGRect(0, 0, kSide, kSide));
    EXPECT_EQ(image.pixel(kSide / 2, kSide / 2), (CGColor{1, 0, 0, 1}));
}

}  // namespace
}  // namespace vyn
