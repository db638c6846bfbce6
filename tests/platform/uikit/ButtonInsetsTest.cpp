#include <gtest/gtest.h>

#include <memory>

#include "uikit/UIButton.hpp"

namespace vyn {
namespace {

// Buttons that set their insets in every layout pass must not keep asking for another pass.
TEST(ButtonInsets, SettingTheSameInsetsAgainAsksForNoLayout) {
    auto button = std::make_shared<UIButton>();
    button->setContentEdgeInsets({0, 8, 0, 12});
    button->setTitleEdgeInsets({1, 1, 1, 1});
    button->setImageEdgeInsets({2, 2, 2, 2});
    button->layoutIfNeeded();
    ASSERT_FALSE(button->needsLayout());
    button->setContentEdgeInsets({0, 8, 0, 12});
    button->setTitleEdgeInsets({1, 1, 1, 1});
    button->setImageEdgeInsets({2, 2, 2, 2});
    EXPECT_FALSE(button->needsLayout());
    button->setContentEdgeInsets({0, 8, 0, 16});
    EXPECT_TRUE(button->needsLayout());
}

}  // namespace
}  // namespace vyn
