/*
 * Checks the location permission screen as the user meets it: an illustration, a title and an
 * explanation in one block under the bar, with the button at the bottom. SetUp pushes the screen
 * over a host and lays it out, so each test starts from finished frames. One test reads frames and
 * texts; the other samples pixels at places that follow from those same frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScreenTest.hpp"
#include "UIKit/Color/ZButtonBackgroundColor.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/ImageView/ZImageView.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/PermissionController/RUKPermissionVC.hpp"

namespace vyn {
namespace {

class PermissionScreen : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        showInNavigation(std::make_shared<ZBaseViewController>());
        navigation->pushViewController(screen, false);
        advance(1);
        window->layoutIfNeeded();
    }
    void TearDown() override {
        navigation->popViewController(false);
        ScreenTest::TearDown();
    }

    CGRect frameInWindow(const UIView& view) const { return view.convert(view.bounds(), nullptr); }

    // The onboarding block's subviews of one kind, in the order it made them.
    template <class View>
    std::vector<std::shared_ptr<View>> blockViews() const {
        std::vector<std::shared_ptr<View>> found;
        for (const auto& view : screen->onBoardingView()->subviews()) {
            // The cast filters by type and also accepts subclasses of View; other subviews are
            // skipped.
            if (auto typed = std::dynamic_pointer_cast<View>(view)) {
                found.push_back(std::move(typed));
            }
        }
        return found;
    }

    // Built with the fixture, before SetUp runs, so SetUp can push it at once.
    std::shared_ptr<RUKPermissionVC> screen =
        std::make_shared<RUKPermissionVC>(std::make_shared<RUKPermissionVM>(PermissionType::location));
};

TEST_F(PermissionScreen, IllustrationTitleAndExplanationSitUnderTheBarAboveTheButton) {
    const auto& block = *screen->onBoardingView();
    ASSERT_EQ(block.superview(), screen->view().get());
    const CGRect blockFrame = frameInWindow(block);
    EXPECT_DOUBLE_EQ(blockFrame.minX(), 32);
    EXPECT_DOUBLE_EQ(blockFrame.maxX(), 375 - 32);
    EXPECT_DOUBLE_EQ(blockFrame.minY(), 100 + 16) << "16 below the 100-point bar";

    const auto images = blockViews<ZImageView>();
    ASSERT_EQ(images.size(), 1u);
    ASSERT_TRUE(images[0]->image());
    // Centred on 375 / 2 = 187.5, so it starts at 155.5; it begins at the block's top, 116, and
    // ends at 180.
    EXPECT_EQ(frameInWindow(*images[0]), CGRect(187.5 - 32, 116, 64, 64)) << "the picture at its own size";

    const auto labels = blockViews<ZLabel>();
    // The assertion guards the indexing below; the title must come before the explanation.
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->text(), "Activity & Location Access");
    EXPECT_EQ(labels[1]->text(),
              "This helps us send location based safety alerts, generate a driver score for you and unlock "
              "rewards. \n\n This app only collects data to identify when you start/end driving and while "
              "you're driving. It does so automatically in background without the user to do it manually. "
              "\n\n Select: \u2705 Allow all the time");
    // The title starts 48 points below the picture's bottom: 180 + 48 = 228.
    EXPECT_DOUBLE_EQ(frameInWindow(*labels[0]).minY(), 180 + 48);

    const CGRect button = frameInWindow(*screen->permissionButton());
    // The button ends 16 points above the 34-point bottom safe area, at 762.
    EXPECT_DOUBLE_EQ(button.maxY(), 812 - 34 - 16);
    EXPECT_LT(blockFrame.maxY(), button.minY()) << "the explanation ends above the button on this screen";
    EXPECT_EQ(screen->permissionButton()->title(UIControl::State::normal), "GRANT PERMISSION");
}

TEST_F(PermissionScreen, SnapshotShowsThePinTheDarkTitleAndTheGreenButton) {
    const auto image = snapshot();
    EXPECT_TRUE(near(image, {187.5, 156}, ZColor::custom("#5160C2", 1))) << "the pin of the illustration";
    EXPECT_TRUE(near(image, {187.5, 100}, ZColor::white())) << "no bar background: the white screen";
    // Any dark pixel in the title's first 24 points will do, so the check does not rely on the
    // shapes of the letters.
    EXPECT_GT(countNear(image, CGRect(32, 228, 311, 24), ZColor::phantomgrey10()), 0) << "the title's ink";
    // Rows 185 to 225 lie inside the gap from 180 to 228, so no title ink may show there.
    EXPECT_EQ(countNear(image, CGRect(32, 185, 311, 40), ZColor::phantomgrey10()), 0)
        << "48 points of nothing between picture and title";
    const CGRect button = frameInWindow(*screen->permissionButton());
    // Sampled 4 points inside the left edge, away from the centre where the button's text would
    // hide the fill.
    EXPECT_TRUE(near(image, {button.minX() + 4, button.midY()}, ZButtonBackgroundColor::accent()));
}

}  // namespace
}  // namespace vyn
