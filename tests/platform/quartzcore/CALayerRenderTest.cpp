#include <gtest/gtest.h>

#include "coregraphics/CGContext.hpp"
#include "quartzcore/CALayer.hpp"

namespace vyn {
namespace {

TEST(CALayerRenderTest, PaintsBackgroundsSublayersAndRoundedCorners) {
    auto root = CALayer::make();
    root->setFrame(CGRect(0, 0, 20, 20));
    root->setBackgroundColor(CGColor{1, 1, 1, 1});
    root->setCornerRadius(10);
    root->setMaskedCorners(layerMinXMinYCorner);
    auto square = CALayer::make();
    square->setFrame(CGRect(10, 10, 10, 10));
    square->setBackgroundColor(CGColor{0, 0, 1, 1});
    root->addSublayer(square);
    auto hidden = CALayer::make();
    hidden->setFrame(CGRect(0, 10, 10, 10));
    hidden->setBackgroundColor(CGColor{1, 0, 0, 1});
    hidden->setHidden(true);
    root->addSublayer(hidden);

    auto context = CGContext::makeBitmap(20, 20);
    root->render(*context);
    const auto image = context->makeImage();
    EXPECT_EQ(image.pixel(0, 0).alpha, 0);                  // rounded top-left corner
    EXPECT_EQ(image.pixel(19, 0), (CGColor{1, 1, 1, 1}));   // square top-right corner
    EXPECT_EQ(image.pixel(15, 15), (CGColor{0, 0, 1, 1}));  // sublayer on top
    EXPECT_EQ(image.pixel(5, 15), (CGColor{1, 1, 1, 1}));   // hidden sublayer draws nothing
}

}  // namespace
}  // namespace vyn
