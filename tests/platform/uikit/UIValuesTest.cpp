/*
 * Checks the values that drawing code works with, namely colours, fonts, images and paths, and the
 * contexts they are drawn into. Sizes are in points while bitmaps are in pixels, and the expected
 * numbers rest on a screen scale of 2. Calls such as setFill and fill take no context: they act on
 * a current one, which the image renderer or the begin call installs and which must be gone
 * afterwards.
 */
#include <gmock/gmock.h>

#include <cairo.h>

#include <fstream>
#include <numbers>

#include "UIKitTest.hpp"
#include "coregraphics/CTFontManager.hpp"
#include "support/TemporaryDirectory.hpp"
#include "uikit/UIBezierPath.hpp"
#include "uikit/UIColor.hpp"
#include "uikit/UIFont.hpp"
#include "uikit/UIGraphics.hpp"
#include "uikit/UIGraphicsImageRenderer.hpp"
#include "uikit/UIImage.hpp"

namespace vyn {
namespace {

class UIValuesTest : public test::UIKitTest {};

TEST_F(UIValuesTest, ColoursCompareByComponents) {
    // Two arguments are white and alpha; three are red, green and blue with an alpha of 1.
    EXPECT_EQ(UIColor(1, 1), UIColor(1, 1, 1, 1));
    EXPECT_EQ(UIColor::white(), UIColor(1, 1, 1));
    EXPECT_NE(UIColor::clear(), UIColor::black());
    const UIColor faded = UIColor(16 / 255.0, 163 / 255.0, 16 / 255.0).withAlphaComponent(0.94);
    CGFloat r = 0, g = 0, b = 0, a = 0;
    EXPECT_TRUE(faded.getRed(&r, &g, &b, &a));
    EXPECT_DOUBLE_EQ(g, 163 / 255.0);
    EXPECT_DOUBLE_EQ(a, 0.94);
    EXPECT_EQ(faded.cgColor().alpha, 0.94);
}

TEST_F(UIValuesTest, FontsComeFromTheRegistryOrTheSystem) {
    // Registered fonts outlive a test. Resetting here as well as at the end covers a test that
    // stopped early at a failed assertion.
    CTFontManager::resetForTesting();
    EXPECT_FALSE(UIFont::named("IBMPlexSans-SemiBold", 14));
    ASSERT_TRUE(CTFontManager::registerFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"));
    auto bold = UIFont::named("DejaVuSans-Bold", 14);
    ASSERT_TRUE(bold);
    EXPECT_EQ(bold->pointSize(), 14);
    // withSize returns a new font, so the 14 point one keeps its size.
    EXPECT_EQ(bold->withSize(20).pointSize(), 20);
    EXPECT_EQ(bold->withSize(20).fontName(), "DejaVuSans-Bold");
    EXPECT_GT(bold->lineHeight(), 14);

    const UIFont system = UIFont::systemFont(17);
    EXPECT_TRUE(system.isSystemFont());
    EXPECT_EQ(system.pointSize(), 17);
    EXPECT_TRUE(UIFont::named(system.fontName(), 12));  // the system face answers to its own name
    // About 19.8 points, give or take half a point.
    EXPECT_NEAR(system.lineHeight(), 17 * 1.164, 0.5);
    CTFontManager::resetForTesting();
}

// Writes a PNG of `width` x `height` pixels.
void writePng(const std::filesystem::path& path, int width, int height) {
    // Cairo clears a new image surface, so the file is fully transparent; the tests need just its
    // dimensions.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
}

// The two icon files differ in pixel size so that the choice shows: 20 pixels at scale 2 make 10
// points. The SVG has a size in points and is rasterised for the screen, so 24 points become 48
// pixels.
TEST_F(UIValuesTest, NamedImagesPreferTheScreensScaleAndMissingOnesAreNothing) {
    test::TemporaryDirectory dir;
    writePng(dir.path() / "icon.png", 10, 10);
    writePng(dir.path() / "icon@2x.png", 20, 20);
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the bundle is read.
    std::ofstream(dir.path() / "logo.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="16"><rect width="24" height="16"/></svg>)";
    std::ofstream(dir.path() / "broken.png") << "not an image";
    auto bundle = Bundle::make(dir.path());

    auto icon = UIImage::named("icon", bundle);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->scale(), 2);
    EXPECT_EQ(icon->size(), (CGSize{10, 10}));
    auto logo = UIImage::named("logo", bundle);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->size(), (CGSize{24, 16}));
    ASSERT_TRUE(logo->cgImage());
    EXPECT_EQ(logo->cgImage()->width(), 48);
    EXPECT_EQ(UIImage::named("absent", bundle), nullptr);
    // The file exists but cannot be decoded, which gives the same null as an absent one.
    EXPECT_EQ(UIImage::named("broken.png", bundle), nullptr);

    auto animated = UIImage::animatedImage({icon, logo}, 1.5);
    EXPECT_EQ(animated->images().size(), 2u);
    // The animated image takes the size of its first frame, 10 by 10, not the logo's 24 by 16.
    EXPECT_EQ(animated->size(), icon->size());
    EXPECT_EQ(UIImage().size(), CGSize::zero());
}

TEST_F(UIValuesTest, RoundedRectRoundsOnlyTheChosenCorners) {
    const auto path = UIBezierPath::roundedRect(CGRect(0, 0, 100, 40), topLeft | bottomRight, CGSize{8, 8});
    const auto& elements = path.cgPath().elements();
    // The path starts 8 points along the top edge, just past the rounded top-left corner.
    EXPECT_EQ(elements.front().points[0], (CGPoint{8, 0}));
    // Top edge runs straight into the square top-right corner.
    EXPECT_EQ(elements[1].points[0], (CGPoint{100, 0}));
    const CGRect box = path.bounds();
    EXPECT_NEAR(box.minX(), 0, 1e-9);
    EXPECT_NEAR(box.maxX(), 100, 1e-9);
    EXPECT_NEAR(box.maxY(), 40, 1e-9);
    // Ends at angle pi, where x is 20 + 10 * cos(pi) = 10.
    const auto arc = UIBezierPath::arcCenter({20, 20}, 10, 0, std::numbers::pi, true);
    EXPECT_NEAR(arc.currentPoint().x, 10, 1e-9);
}

TEST_F(UIValuesTest, ImageRendererDrawsAtTheScreenScaleWithAPathAndColour) {
    // The bounds start at (10, 10), and that point must land on pixel (0, 0). The 10 point square
    // then covers pixels 0 to 19 across, so pixel 5 is red and pixel 30 is untouched.
    UIGraphicsImageRenderer renderer(CGRect(10, 10, 20, 10));
    auto image = renderer.image([](CGContext&) {
        UIColor::red().setFill();
        UIBezierPath::rect(CGRect(10, 10, 10, 10)).fill();
    });
    ASSERT_TRUE(image->cgImage());
    EXPECT_EQ(image->scale(), 2);
    EXPECT_EQ(image->size(), (CGSize{20, 10}));
    EXPECT_EQ(image->cgImage()->pixel(5, 5), UIColor::red().cgColor());
    EXPECT_EQ(image->cgImage()->pixel(30, 5).alpha, 0);
    EXPECT_EQ(UIGraphicsGetCurrentContext(), nullptr);
    // Empty bounds give an empty image, not null, and the null drawing block is tolerated.
    EXPECT_EQ(UIGraphicsImageRenderer(CGRect::zero()).image(nullptr)->size(), CGSize::zero());
}

TEST_F(UIValuesTest, ImageContextGivesItsContentAsAnImage) {
    // A scale of 0 stands for the screen's, so 4 points give 8 pixels.
    UIGraphicsBeginImageContextWithOptions(CGSize{4, 4}, false, 0);
    UIColor::blue().setFill();
    UIGraphicsGetCurrentContext()->fill(CGRect(0, 0, 4, 4));
    // The image has to be taken before the end call, which removes the context it is read from.
    auto image = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->cgImage()->width(), 8);
    EXPECT_EQ(UIGraphicsGetCurrentContext(), nullptr);
    UIGraphicsBeginImageContextWithOptions(CGSize{0, 4}, false, 0);  // no area: no context
    EXPECT_EQ(UIGraphicsGetImageFromCurrentImageContext(), nullptr);
}

TEST_F(UIValuesTest, AViewsLayerRendersWithItsSubviews) {
    auto view = std::make_shared<UIView>(CGRect(0, 0, 40, 40));
    view->setBackgroundColor(UIColor::white());
    auto child = std::make_shared<UIView>(CGRect(20, 0, 20, 20));
    child->setBackgroundColor(UIColor::black());
    view->addSubview(child);
    // The status-bar rule's way of sampling one pixel: translate the point to the origin of a 1x1 bitmap.
    const auto sample = [&](CGFloat x, CGFloat y) {
        // A fresh bitmap for each sample keeps the translations from adding up. For (25, 5) the
        // shift is (-25, -5), which leaves a pixel of the black child, drawn over its white
        // parent.
        auto bitmap = CGContext::makeBitmap(1, 1);
        bitmap->translateBy(-x, -y);
        view->layer()->render(*bitmap);
        return bitmap->pixelBytes(0, 0);
    };
    EXPECT_EQ(sample(5, 5), (std::array<std::uint8_t, 4>{255, 255, 255, 255}));
    EXPECT_EQ(sample(25, 5), (std::array<std::uint8_t, 4>{0, 0, 0, 255}));
}

}  // namespace
}  // namespace vyn
