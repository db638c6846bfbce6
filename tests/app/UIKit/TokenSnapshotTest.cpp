/*
 * Draws one text label and one icon label in a window, saves a snapshot as PNG and counts pixels
 * near the expected colour in three regions. The bundle has to be registered before the fonts
 * load, and the fonts have to load before the labels ask for them. Bundle registration and the
 * font manager are reached through static calls, so the test resets both when it finishes.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/Color/ZIconColor.hpp"
#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/Fonts/ZFont.hpp"
#include "UIKit/Fonts/ZFontLoader.hpp"
#include "UIKit/Fonts/ZIcon.hpp"
#include "UIKit/Helper/BundleIdentifyingClass.hpp"
#include "coregraphics/CGImage.hpp"
#include "coregraphics/CTFontManager.hpp"
#include "foundation/Bundle.hpp"
#include "support/TemporaryDirectory.hpp"
#include "uikit/UILabel.hpp"
#include "uikit/UIViewController.hpp"
#include "uikit/UIWindow.hpp"

namespace vyn {
namespace {

namespace fs = std::filesystem;

#ifdef VYN_TEST_BUNDLE_DIR
const fs::path builtBundle = VYN_TEST_BUNDLE_DIR;
#else
// An empty path makes the existence checks below look for the font files in the working directory.
const fs::path builtBundle;
#endif

// Counts pixels of a region whose colour is close to `color`.
int countNear(const CGImage& image, const CGRect& pixels, const UIColor& color) {
    auto target = color.cgColor();
    int count = 0;
    // The far edges are exclusive: origin 600 with width 4 visits 600 to 603, so a 4 by 4 region
    // has 16 pixels.
    for (int y = static_cast<int>(pixels.origin.y); y < pixels.origin.y + pixels.size.height; ++y) {
        for (int x = static_cast<int>(pixels.origin.x); x < pixels.origin.x + pixels.size.width; ++x) {
            auto pixel = image.pixel(x, y);
            // Each channel may differ by less than 0.08, and alpha is not compared. Blended pixels
            // at glyph edges mostly fall outside this.
            bool near = std::abs(pixel.red - target.red) < 0.08 &&
                        std::abs(pixel.green - target.green) < 0.08 &&
                        std::abs(pixel.blue - target.blue) < 0.08;
            count += near ? 1 : 0;
        }
    }
    return count;
}

TEST(TokenSnapshot, RegisteredTextAndIconFontsDrawInTheTokenColours) {
    ASSERT_TRUE(fs::exists(builtBundle / "z-icons.ttf"));
    ASSERT_TRUE(fs::exists(builtBundle / "IBMPlexSans-SemiBold.ttf"));
    CTFontManager::resetForTesting();
    // What is registered is the folder that holds the bundle, not the bundle itself.
    Bundle::registerBundle<BundleIdentifyingClass>(builtBundle.parent_path());
    ZFontLoader::loadAllFonts();
    // A fallback font would also draw pixels in the right colour, so the counts below cannot show
    // that these fonts were registered.
    ASSERT_FALSE(ZFont::iconFont(40).isSystemFont());
    ASSERT_EQ(ZFont::semiBoldFont(24).fontName(), "IBMPlexSans-SemiBold");

    auto window = std::make_shared<UIWindow>();
    auto root = std::make_shared<UIViewController>();
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    root->view()->setBackgroundColor(ZBackgroundColor::primary());

    auto title = std::make_shared<UILabel>(CGRect(20, 100, 300, 40));
    title->setFont(ZFont::getFontProperties(ZFontType::h5).font);
    title->setTextColor(ZLabelColor::primary());
    title->setText("Driver Score");
    root->view()->addSubview(title);

    auto icon = std::make_shared<UILabel>(CGRect(20, 160, 60, 60));
    icon->setFont(ZFont::iconFont(48));
    icon->setTextColor(ZIconColor::accent());
    icon->setText(value(ZIcon::home));
    root->view()->addSubview(icon);

    test::TemporaryDirectory folder;
    auto png = folder.path() / "tokens.png";
    ASSERT_TRUE(window->snapshot(png));
    auto image = CGImage::fromPNGFile(png);
    ASSERT_TRUE(image);

    // Scale 2: points double into pixels.
    EXPECT_EQ(countNear(*image, CGRect(600, 1200, 4, 4), ZBackgroundColor::primary()), 16);
    // The title's frame (20, 100, 300, 40) doubled. Glyphs fill only part of it, so the check is a
    // lower bound.
    EXPECT_GT(countNear(*image, CGRect(40, 200, 600, 80), ZLabelColor::primary()), 50);
    EXPECT_GT(countNear(*image, CGRect(40, 320, 120, 120), ZIconColor::accent()), 200);

    Bundle::registerBundle<BundleIdentifyingClass>(fs::path());
    CTFontManager::resetForTesting();
}

}  // namespace
}  // namespace vyn
