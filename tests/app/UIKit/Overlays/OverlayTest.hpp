#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include "UIKit/CustomView/ZErrorView/ZErrorPresenterProtocol.hpp"
#include "UIKit/CustomView/ZToastView/ZToastProtocol.hpp"
#include "UIKit/ViewController/ZBaseViewController.hpp"
#include "app/UIKit/Screens/ScreenTest.hpp"
#include "coregraphics/CGImage.hpp"
#include "support/TemporaryDirectory.hpp"

namespace vyn::test {

// A data screen that can cover itself with the error state and lay toasts over its content.
class OverlayScreen : public ZBaseViewController, public ZErrorPresenterProtocol, public ZToastProtocol {};

// A screen in a visible window, the snapshot of that window, and frames in window coordinates.
class OverlayTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        screen = std::make_shared<OverlayScreen>();
        showInNavigation(screen);
    }

    std::optional<CGImage> snapshot() {
        auto png = folder.path() / "snapshot.png";
        if (!window->snapshot(png)) {
            return std::nullopt;
        }
        return CGImage::fromPNGFile(png);
    }

    // Whether the pixel at a point (in window points) is close to the colour.
    static bool near(const CGImage& image, CGPoint point, const UIColor& color, double tolerance = 0.06) {
        const CGFloat scale = static_cast<CGFloat>(image.width()) / 375;
        const auto pixel = image.pixel(static_cast<int>(point.x * scale), static_cast<int>(point.y * scale));
        const auto target = color.cgColor();
        return std::abs(pixel.red - target.red) < tolerance &&
               std::abs(pixel.green - target.green) < tolerance &&
               std::abs(pixel.blue - target.blue) < tolerance;
    }

    CGRect frameInWindow(const UIView& view) {
        window->layoutIfNeeded();
        return view.convert(view.bounds(), nullptr);
    }

    std::shared_ptr<OverlayScreen> screen;
    TemporaryDirectory folder;
};

}  // namespace vyn::test
