#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "UIKit/CustomView/ZErrorView/ZErrorPresenterProtocol.hpp"
#include "UIKit/CustomView/ZToastView/ZToastProtocol.hpp"
#include "UIKit/ViewController/ZBaseViewController.hpp"
#include "app/UIKit/Controls/ControlsTest.hpp"
#include "foundation/Bundle.hpp"
#include "uikit/UINavigationController.hpp"
#include "uikit/UserEvents.hpp"

namespace vyn::test {

// A data screen that can cover itself with the error state and lay toasts over its content.
class OverlayScreen : public ZBaseViewController, public ZErrorPresenterProtocol, public ZToastProtocol {};

// A screen in a navigation controller of a visible window, the kit's fonts and the host's images at hand.
class OverlayTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
#ifdef VYN_TEST_BUNDLE_DIR
        Bundle::setMainBundlePath(std::filesystem::path(VYN_TEST_BUNDLE_DIR).parent_path());
#endif
        loadFonts();
        show(screen);
    }
    void TearDown() override {
        ControlsTest::TearDown();
        Bundle::setMainBundlePath(std::filesystem::path());
    }

    // `screen` at the root of a navigation controller in the window, its transitions done.
    void show(const std::shared_ptr<UIViewController>& screen) {
        navigation = std::make_shared<UINavigationController>(screen);
        window->setRootViewController(navigation);
        advance(1);
    }

    // Whether the pixel at a point (in window points) is close to the colour.
    static bool near(const CGImage& image, CGPoint point, const UIColor& color, double tolerance = 0.06) {
        return countNear(image, CGRect(point.x, point.y, 0.5, 0.5), color, tolerance) > 0;
    }

    CGRect frameInWindow(const UIView& view) {
        window->layoutIfNeeded();
        return view.convert(view.bounds(), nullptr);
    }

    std::shared_ptr<OverlayScreen> screen = std::make_shared<OverlayScreen>();
    std::shared_ptr<UINavigationController> navigation;
};

}  // namespace vyn::test
