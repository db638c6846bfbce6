/*
 * Checks that an image view marks its superview for layout when a new image changes its size, and
 * leaves it alone otherwise.
 */
#include <gtest/gtest.h>

#include <memory>

#include "coregraphics/CGContext.hpp"
#include "uikit/UIImage.hpp"
#include "uikit/UIImageView.hpp"

namespace vyn {
namespace {

std::shared_ptr<UIImage> blank(int side) {
    return UIImage::make(CGContext::makeBitmap(side, side)->makeImage());
}

TEST(ImageViewLayout, OnlyAnImageOfAnotherSizeAsksForLayout) {
    auto parent = std::make_shared<UIView>();
    auto imageView = std::make_shared<UIImageView>();
    parent->addSubview(imageView);
    imageView->setImage(blank(4));
    parent->layoutIfNeeded();
    ASSERT_FALSE(parent->needsLayout());

    imageView->setImage(blank(4));
    EXPECT_FALSE(parent->needsLayout()) << "a new image of the same size";
    imageView->setImage(blank(6));
    EXPECT_TRUE(parent->needsLayout());
    // Clears the mark the larger image left, or the check after removing the image would pass on
    // that old mark.
    parent->layoutIfNeeded();
    imageView->setImage(nullptr);
    EXPECT_TRUE(parent->needsLayout());
}

}  // namespace
}  // namespace vyn
