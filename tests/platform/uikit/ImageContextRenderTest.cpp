#include <gtest/gtest.h>

#include <memory>

#include "quartzcore/CAGradientLayer.hpp"
#include "uikit/UIGraphics.hpp"
#include "uikit/UIImage.hpp"

namespace vyn {
namespace {

// Runs first in its own process: no image renderer or window snapshot has installed the drawing code yet.
TEST(ImageContextRender, LayerRenderedIntoAnImageContextIsDrawnFully) {
    auto gradient = std::make_shared<CAGradientLayer>();
    gradient->setFrame(CGRect(0, 0, 10, 10));
    gradient->setColors({CGColor{1, 0, 0, 1}, CGColor{1, 0, 0, 1}});
    UIGraphicsBeginImageContextWithOptions({10, 10}, false, 1);
    gradient->render(*UIGraphicsGetCurrentContext());
    auto image = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    ASSERT_TRUE(image && image->cgImage());
    const auto pixel = image->cgImage()->pixel(5, 5);
    EXPECT_NEAR(pixel.red, 1, 0.01);
    EXPECT_NEAR(pixel.alpha, 1, 0.01);
}

}  // namespace
}  // namespace vyn
