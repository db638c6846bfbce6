/*
 * Checks that the browser screen keeps the settings it is given, then renders its view into a
 * bitmap and inspects the pixels. The drawing test picks tints that differ clearly in their red
 * and blue channels, so that simple thresholds tell bars, button, text and page apart. Flat areas
 * are probed at single points, while text is found by counting matching pixels in a rectangle.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <functional>

#include "coregraphics/CGContext.hpp"
#include "safariservices/SFSafariViewController.hpp"

namespace vyn {
namespace {

TEST(SFSafariViewControllerTest, RecordsItsUrlConfigurationAndLooks) {
    const auto url = *URL::make("https://example.com/help?platform=mobileapp");
    // The plain bool ends up as entersReaderIfAvailable in the configuration.
    auto reader = std::make_shared<SFSafariViewController>(url, true);
    EXPECT_EQ(reader->url(), url);
    EXPECT_TRUE(reader->configuration().entersReaderIfAvailable);

    auto browser =
        std::make_shared<SFSafariViewController>(url, SFSafariViewController::Configuration{false, false});
    EXPECT_FALSE(browser->configuration().barCollapsingEnabled);
    EXPECT_EQ(browser->dismissButtonStyle(), SFSafariViewController::DismissButtonStyle::done);
    browser->setDismissButtonStyle(SFSafariViewController::DismissButtonStyle::close);
    browser->setPreferredBarTintColor(UIColor(0, 0, 0));
    browser->setPreferredControlTintColor(UIColor(1, 1, 1));
    EXPECT_EQ(browser->dismissButtonStyle(), SFSafariViewController::DismissButtonStyle::close);
    EXPECT_EQ(browser->preferredBarTintColor(), UIColor(0, 0, 0));
    EXPECT_EQ(browser->preferredControlTintColor(), UIColor(1, 1, 1));
    EXPECT_NE(browser->view(), nullptr) << "it is an ordinary screen";
}

// The browser's frame around a plain page naming the address (there is no web engine): never a blank screen.
TEST(SFSafariViewControllerTest, DrawsItsBarsAroundAPlainPageNamingTheAddress) {
    auto browser = std::make_shared<SFSafariViewController>(*URL::make("https://example.com/help"));
    browser->setPreferredBarTintColor(UIColor(0, 0, 0.5));
    browser->setPreferredControlTintColor(UIColor(1, 0, 0));
    // The view has the size of the bitmap, so view points and pixels coincide: y = 5 falls in the
    // top bar and y = 495 in the toolbar.
    browser->view()->setFrame(CGRect(0, 0, 300, 500));
    auto context = CGContext::makeBitmap(300, 500);
    browser->view()->layer()->render(*context);
    const CGImage image = context->makeImage();
    // Counts the pixels in the area that satisfy the predicate. The far edges are left out:
    // CGRect(16, 10, 70, 30) covers x 16 to 85 and y 10 to 39. The area must lie inside the image.
    const auto count = [&](const CGRect& area, const std::function<bool(const CGColor&)>& wanted) {
        int found = 0;
        for (int y = static_cast<int>(area.minY()); y < static_cast<int>(area.maxY()); ++y) {
            for (int x = static_cast<int>(area.minX()); x < static_cast<int>(area.maxX()); ++x) {
                found += wanted(image.pixel(x, y)) ? 1 : 0;
            }
        }
        return found;
    };
    const auto barTinted = [](const CGColor& c) {
        // Blue gets a tolerance because 0.5 may be rounded when stored; in eight bits it would be
        // 127/255 or 128/255.
        return c.red == 0 && c.green == 0 && std::abs(c.blue - 0.5) < 0.01;
    };
    EXPECT_TRUE(barTinted(image.pixel(5, 5))) << "the top bar";
    EXPECT_TRUE(barTinted(image.pixel(5, 495))) << "the toolbar";
    EXPECT_EQ(image.pixel(5, 100), (CGColor{1, 1, 1, 1})) << "the page";
    // The bar tint fails on red (0) and white fails on blue (1), so neither background is counted.
    // Asking for more than 20 pixels avoids depending on exact glyph shapes.
    EXPECT_GT(count(CGRect(16, 10, 70, 30), [](const CGColor& c) { return c.red > 0.7 && c.blue < 0.3; }), 20)
        << "the Done button in the control tint";
    // Blue below 0.3 rules out both the bar tint, at 0.5, and white, at 1.
    EXPECT_GT(count(CGRect(94, 8, 190, 34), [](const CGColor& c) { return c.blue < 0.3; }), 20)
        << "the host in the address field";
    // The page's middle band, 40% down the page between the bars.
    EXPECT_GT(count(CGRect(0, 210, 300, 40), [](const CGColor& c) { return c.red < 0.8; }), 20)
        << "the address on the page";
}

}  // namespace
}  // namespace vyn
