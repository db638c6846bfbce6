/*
 * Shows toasts through the screen's own calls and checks their place, colours and lifetime, then
 * the row of texts and picture by itself. Each call makes a new toast that the screen returns as
 * its current one, and hiding acts on that one alone. Tests keep their own pointer to a toast, so
 * they can still ask about it after it has left the view.
 */
#include <memory>

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/CustomView/ZImageTextLabelView/ZImageTextLabelView.hpp"
#include "UIKit/CustomView/ZToastView/ZToastView.hpp"
#include "UIKit/Helper/ImageConfig.hpp"
#include "UIKit/Helper/UIImageExtensions.hpp"
#include "UIKit/ImageView/ZImageView.hpp"
#include "UIKit/Labels/ZAttributedLabel.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "app/UIKit/Overlays/OverlayTest.hpp"

namespace vyn::test {
namespace {

class ToastTest : public OverlayTest {
protected:
    // Looks at the superview, not at visibility, so a toast that is still fading out counts as on
    // screen.
    bool onScreen(const std::shared_ptr<ZToastView>& toast) const {
        return toast->superview() == screen->view().get();
    }
};

TEST_F(ToastTest, APillFadesInRisingAndStaysUntilHidden) {
    screen->showToast(NSMutableAttributedString("Trip removed"), nullptr);
    const auto toast = screen->toast();
    ASSERT_NE(toast, nullptr);
    EXPECT_DOUBLE_EQ(toast->alpha(), 1);  // the spring's end state, reached over 2.2 s
    // The last record is the toast's spring only as long as nothing else has been animated since,
    // so it is read before the toast is hidden.
    const auto& spring = UIView::animationLog().back();
    EXPECT_EQ(spring.kind, UIView::AnimationRecord::Kind::spring);
    EXPECT_DOUBLE_EQ(spring.duration, 2.2);
    EXPECT_TRUE(contains(spring.options, UIViewAnimationOptions::allowUserInteraction));

    const CGRect pill = frameInWindow(*toast->containerView());
    const CGRect text = frameInWindow(*toast->toastLabel());
    EXPECT_DOUBLE_EQ(pill.size.width, text.size.width + 32);
    EXPECT_DOUBLE_EQ(pill.origin.x + pill.size.width / 2, 375.0 / 2);
    EXPECT_DOUBLE_EQ(frameInWindow(*toast).origin.y + frameInWindow(*toast).size.height, 812 - 34);
    EXPECT_DOUBLE_EQ(toast->containerView()->layer()->cornerRadius(), pill.size.height / 2);

    advance(10);
    EXPECT_TRUE(onScreen(toast));
    screen->hideToast();
    // The toast is still attached at 2.1 s and gone at 2.3 s, which puts its removal between the
    // two.
    advance(2.1);
    EXPECT_TRUE(onScreen(toast));
    advance(0.2);
    EXPECT_FALSE(onScreen(toast));
    screen->hideToast();  // a detached toast: nothing visible changes
}

// The screen tracks just the newest toast, so the first stays up after the second has been hidden.
TEST_F(ToastTest, ANewToastLeavesTheOldOneAndHideOnlyTakesTheNewest) {
    screen->showToast(NSMutableAttributedString("First"), nullptr);
    const auto first = screen->toast();
    screen->showToast("Drive", ImageConfig::like(), "safely");
    const auto second = screen->toast();
    EXPECT_EQ(second->imgLblView()->formerLabel()->textColor(), ZLabelColor::inverse());
    screen->hideToast();
    advance(3);
    EXPECT_TRUE(onScreen(first));
    EXPECT_FALSE(onScreen(second));
}

TEST_F(ToastTest, ABarSitsOnItsAnchorOrOnTheSafeAreaWithoutOne) {
    auto anchor = std::make_shared<UIView>();
    screen->view()->addSubview(anchor);
    setSameLeadingTrailingConstraints(*anchor, *screen->view(), 0);
    setBottomConstraint(*anchor, *screen->view(), 0);
    setHeightConstraint(*anchor, 100);

    screen->showToast("Saved", UIColor::white(), std::nullopt, anchor);
    auto bar = screen->toast();
    CGRect frame = frameInWindow(*bar);
    // The anchor is 100 high on the bottom edge, so the bar ends at 712. Without a usable anchor
    // it ends at the safe area, 812 - 34 = 778.
    EXPECT_DOUBLE_EQ(frame.origin.y + frame.size.height, 812 - 100);
    EXPECT_DOUBLE_EQ(frame.size.width, 375);
    EXPECT_EQ(bar->containerView()->backgroundColor(), ZColor::midnightblue08());  // one colour: no change
    EXPECT_EQ(bar->label()->textColor(), ZLabelColor::inverse());
    EXPECT_DOUBLE_EQ(bar->containerView()->layer()->cornerRadius(), 0);

    auto stranger = std::make_shared<UIView>();  // in no view of the screen
    // A view outside the screen's hierarchy has to be treated like a null anchor.
    for (const auto& missing : {std::shared_ptr<UIView>(), stranger}) {
        screen->showToast("Saved", UIColor::black(), UIColor::white(), missing);
        bar = screen->toast();
        frame = frameInWindow(*bar);
        EXPECT_DOUBLE_EQ(frame.origin.y + frame.size.height, 812 - 34);
        EXPECT_EQ(bar->containerView()->backgroundColor(), UIColor::white());
        EXPECT_EQ(bar->label()->textColor(), UIColor::black());
    }
}

TEST(ImageTextRow, HiddenTextsTakeNoRoomButKeepTheirText) {
    ZImageTextLabelView row;
    row.setFrame({0, 0, 300, 40});
    const auto picture = imageWithColor(UIColor::black(), {8, 8});
    // Forces a fresh layout after each change of data and gives the picture's left edge in the
    // row's own coordinates, however deeply the picture is nested.
    const auto imageStart = [&row] {
        row.setNeedsLayout();
        row.layoutIfNeeded();
        return row.imageView()->convert(CGPoint{}, &row).x;
    };
    row.setData("Drive", picture, "safely", true, false);
    EXPECT_DOUBLE_EQ(imageStart(), 0);
    row.setData("Drive", picture, "safely", false, false);
    EXPECT_GT(imageStart(), 4);  // after the former text and the spacing
    // Hiding the former text brings the picture back to 0, yet the label still holds "Drive".
    row.setData("Drive", picture, "safely", true, true);
    EXPECT_DOUBLE_EQ(imageStart(), 0);
    EXPECT_EQ(row.formerLabel()->text(), "Drive");
}

}  // namespace
}  // namespace vyn::test
