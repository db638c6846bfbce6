#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>

#include "UIKit/Fonts/ZFontLoader.hpp"
#include "UIKit/Helper/BundleIdentifyingClass.hpp"
#include "coregraphics/CGImage.hpp"
#include "coregraphics/CTFontManager.hpp"
#include "foundation/Bundle.hpp"
#include "platform/uikit/UIKitTest.hpp"
#include "support/TemporaryDirectory.hpp"
#include "uikit/UITouch.hpp"
#include "uikit/UIViewController.hpp"
#include "uikit/UIWindow.hpp"

namespace vyn::test {

// A visible window whose root view holds the control under test; the kit's fonts are registered when the
// bundle was built.
class ControlsTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        window = std::make_shared<UIWindow>();
        root = std::make_shared<UIViewController>();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        root->view()->setBackgroundColor(UIColor::white());
    }
    void TearDown() override {
        // A window torn down around a focused field trips over itself; the user leaves the field first.
        window->endEditing(true);
        window.reset();
        root.reset();
        UIKitTest::TearDown();
    }

    // Registers the bundle's fonts; false when they were not built.
    static bool loadFonts() {
#ifdef VYN_TEST_BUNDLE_DIR
        const std::filesystem::path bundle = VYN_TEST_BUNDLE_DIR;
        if (!std::filesystem::exists(bundle / "z-icons.ttf")) {
            return false;
        }
        CTFontManager::resetForTesting();
        Bundle::registerBundle<BundleIdentifyingClass>(bundle.parent_path());
        ZFontLoader::loadAllFonts();
        return true;
#else
        return false;
#endif
    }

    // Adds the view to the root view at `frame` (placed by code) and lays the window out.
    void place(const std::shared_ptr<UIView>& view, const CGRect& frame) {
        view->setFrame(frame);
        root->view()->addSubview(view);
        window->layoutIfNeeded();
    }

    // The window drawn to a PNG and read back.
    std::optional<CGImage> snapshot() {
        auto png = folder.path() / "snapshot.png";
        if (!window->snapshot(png)) {
            return std::nullopt;
        }
        return CGImage::fromPNGFile(png);
    }

    // How many pixels of a rectangle (in window points) are close to the colour.
    static int countNear(const CGImage& image, const CGRect& rect, const UIColor& color,
                         double tolerance = 0.06) {
        const CGFloat scale = static_cast<CGFloat>(image.width()) / 375;
        const auto target = color.cgColor();
        int count = 0;
        for (int y = static_cast<int>(rect.origin.y * scale); y < (rect.origin.y + rect.size.height) * scale;
             ++y) {
            for (int x = static_cast<int>(rect.origin.x * scale);
                 x < (rect.origin.x + rect.size.width) * scale; ++x) {
                const auto pixel = image.pixel(x, y);
                count += std::abs(pixel.red - target.red) < tolerance &&
                                 std::abs(pixel.green - target.green) < tolerance &&
                                 std::abs(pixel.blue - target.blue) < tolerance
                             ? 1
                             : 0;
            }
        }
        return count;
    }
    // The view's frame in window points.
    static CGRect onScreen(const UIView& view) {
        return view.convert(view.bounds(), nullptr);
    }

    // A finger down on the view, then up (or cancelled), as the platform delivers it to the view itself.
    static std::shared_ptr<UITouch> touchDown(UIView& view) {
        const CGPoint middle{view.bounds().size.width / 2, view.bounds().size.height / 2};
        auto touch = std::make_shared<UITouch>(&view, view.convert(middle, nullptr));
        view.touchesBegan({touch}, nullptr);
        return touch;
    }
    static void touchUp(UIView& view, const std::shared_ptr<UITouch>& touch) {
        touch->setPhase(UITouch::Phase::ended);
        view.touchesEnded({touch}, nullptr);
    }

    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UIViewController> root;
    TemporaryDirectory folder;
};

}  // namespace vyn::test
