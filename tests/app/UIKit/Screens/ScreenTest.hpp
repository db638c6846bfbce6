#pragma once

#include <cmath>
#include <filesystem>
#include <memory>

#include "UIKit/Fonts/ZFontLoader.hpp"
#include "coregraphics/CGImage.hpp"
#include "foundation/Bundle.hpp"
#include "platform/uikit/UIKitTest.hpp"
#include "support/TemporaryDirectory.hpp"
#include "uikit/UINavigationController.hpp"
#include "uikit/UIWindow.hpp"
#include "uikit/UserEvents.hpp"

namespace vyn::test {

#ifdef VYN_TEST_BUNDLE_DIR
inline const std::filesystem::path builtBundle = VYN_TEST_BUNDLE_DIR;
#else
inline const std::filesystem::path builtBundle;
#endif

// A UI test whose main bundle holds the built resource bundle (fonts, images, the loader animation), with
// the fonts registered and a window at hand.
class ScreenTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        Bundle::setMainBundlePath(builtBundle.parent_path());
        ZFontLoader::loadAllFonts();
    }
    void TearDown() override {
        UIKitTest::TearDown();
        Bundle::setMainBundlePath(std::filesystem::path());
    }

    // `root` in a navigation controller of a visible window, its transitions done.
    std::shared_ptr<UINavigationController> showInNavigation(const std::shared_ptr<UIViewController>& root) {
        navigation = std::make_shared<UINavigationController>(root);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        advance(1);
        return navigation;
    }

    // The window drawn as the user sees it, in pixels (two per point).
    CGImage snapshot() {
        const auto path = scratch.path() / "snapshot.png";
        EXPECT_TRUE(window->snapshot(path));
        auto image = CGImage::fromPNGFile(path);
        EXPECT_TRUE(image);
        return *image;
    }

    // Whether the pixel at point `at` is within 0.08 of `color` in every channel.
    static bool near(const CGImage& image, CGPoint at, const UIColor& color) {
        const auto pixel = image.pixel(static_cast<int>(at.x * 2), static_cast<int>(at.y * 2));
        const auto target = color.cgColor();
        return std::abs(pixel.red - target.red) < 0.08 && std::abs(pixel.green - target.green) < 0.08 &&
               std::abs(pixel.blue - target.blue) < 0.08;
    }
    // How many pixels of `rect` (in points) are near `color`.
    static int countNear(const CGImage& image, const CGRect& rect, const UIColor& color) {
        int count = 0;
        for (CGFloat y = rect.minY(); y < rect.maxY(); y += 0.5) {
            for (CGFloat x = rect.minX(); x < rect.maxX(); x += 0.5) {
                count += near(image, {x, y}, color) ? 1 : 0;
            }
        }
        return count;
    }

    TemporaryDirectory scratch;
    std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>();
    std::shared_ptr<UINavigationController> navigation;
};

}  // namespace vyn::test
