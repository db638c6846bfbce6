/*
 * Draws small shapes into bitmap contexts and checks the result at single pixels. Contexts are
 * read as raw bytes through pixelBytes, in red, green, blue, alpha order with colour premultiplied
 * by alpha, while images taken with makeImage are read as plain colours through pixel. The image
 * tests start from a painted context, then crop its image or send it through a PNG file. Sizes
 * stay at a few pixels so that expected values can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <fstream>

#include "coregraphics/CGContext.hpp"
#include "coregraphics/CGImage.hpp"
#include "support/TemporaryDirectory.hpp"

namespace vyn {
namespace {

TEST(CGContextTest, TranslatedFillLandsOnTheExpectedPixels) {
    auto context = CGContext::makeBitmap(4, 4);
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->pixelBytes(1, 1), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
    // Moves user space by (-2, -2), so the unit square filled at (2, 2) covers pixel (0, 0) and
    // leaves its neighbour clear.
    context->translateBy(-2, -2);
    context->setFillColor({1, 0, 0, 1});
    context->fill(CGRect(2, 2, 1, 1));
    EXPECT_EQ(context->pixelBytes(0, 0), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
    EXPECT_EQ(context->pixelBytes(1, 0), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
}

TEST(CGContextTest, HalfTransparentFillIsPremultiplied) {
    auto context = CGContext::makeBitmap(1, 1);
    context->setFillColor({0, 0, 1, 0.5});
    context->fill(CGRect(0, 0, 1, 1));
    const auto bytes = context->pixelBytes(0, 0);
    EXPECT_EQ(bytes[0], 0);
    EXPECT_NEAR(bytes[2], 128, 1);
    EXPECT_NEAR(bytes[3], 128, 1);
    // Reading a colour back divides by alpha: a blue byte near 128 over an alpha near 128 gives
    // 1.0 again.
    EXPECT_NEAR(context->makeImage().pixel(0, 0).blue, 1.0, 0.01);
}

TEST(CGContextTest, AnImageDrawnIntoAnEmptyRectLeavesTheContextUsable) {
    auto source = CGContext::makeBitmap(2, 2);
    ASSERT_NE(source, nullptr);
    const CGImage image = source->makeImage();
    auto context = CGContext::makeBitmap(1, 1);
    ASSERT_NE(context, nullptr);
    // Scaling a 2 pixel wide image to width 0 needs a factor of 0, a matrix with no inverse. Cairo
    // puts a context given such a matrix into a lasting error state that ignores later drawing, so
    // the fill that follows tells whether this was avoided.
    context->draw(image, CGRect(0, 0, 0, 10));
    context->setFillColor({0, 0, 1, 1});
    context->fill(CGRect(0, 0, 1, 1));
    EXPECT_EQ(context->pixelBytes(0, 0), (std::array<std::uint8_t, 4>{0, 0, 255, 255}));
}

TEST(CGContextTest, NoBitmapForAnEmptySize) {
    EXPECT_EQ(CGContext::makeBitmap(0, 10), nullptr);
    EXPECT_EQ(CGContext::makeBitmap(10, -1), nullptr);
}

TEST(CGImageTest, CroppingKeepsThePixelsOfTheRectangleClippedToTheImage) {
    auto context = CGContext::makeBitmap(4, 2);
    context->setFillColor({0, 1, 0, 1});
    context->fill(CGRect(2, 0, 2, 2));
    const CGImage image = context->makeImage();
    // The request spans x 2 to 12 and y 0 to 10; clipped to the 4 by 2 image, 2 by 2 pixels
    // remain.
    auto right = image.cropping(CGRect(2, 0, 10, 10));
    ASSERT_TRUE(right);
    EXPECT_EQ(right->width(), 2);
    EXPECT_EQ(right->height(), 2);
    // Pixels of a cropped image count from its own corner, so (0, 0) here is (2, 0) in the source.
    EXPECT_EQ(right->pixel(0, 0), (CGColor{0, 1, 0, 1}));
    EXPECT_FALSE(image.cropping(CGRect(10, 10, 2, 2)));
}

TEST(CGImageTest, PngFileRoundTripsAndGarbageIsRefused) {
    test::TemporaryDirectory dir;
    auto context = CGContext::makeBitmap(3, 2);
    context->setFillColor({1, 1, 0, 1});
    context->fill(CGRect(0, 0, 3, 2));
    const auto path = dir.path() / "yellow.png";
    // Cairo writes PNG files; reading back proves the loader.
    ASSERT_EQ(cairo_surface_write_to_png(context->makeImage().cairoSurface(), path.c_str()),
              CAIRO_STATUS_SUCCESS);
    auto loaded = CGImage::fromPNGFile(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width(), 3);
    EXPECT_EQ(loaded->pixel(2, 1), (CGColor{1, 1, 0, 1}));

    const std::vector<std::uint8_t> garbage{'n', 'o', 't', ' ', 'p', 'n', 'g'};
    EXPECT_FALSE(CGImage::fromPNGData(garbage));
    EXPECT_FALSE(CGImage::fromPNGFile(dir.path() / "missing.png"));
}

}  // namespace
}  // namespace vyn
