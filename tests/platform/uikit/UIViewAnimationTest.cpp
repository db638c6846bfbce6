/*
 * Checks view animations against a clock that the test moves by hand. The animation block changes
 * the view at once and only the completion waits, for the delay plus the duration. Calls also
 * leave a record of their kind, timing and options in a log shared by all views, which the tests
 * read back.
 */
#include <gmock/gmock.h>

#include "UIKitTest.hpp"
#include "uikit/UIView.hpp"

namespace vyn {
namespace {

using Kind = UIView::AnimationRecord::Kind;

class UIViewAnimationTest : public test::UIKitTest {};

TEST_F(UIViewAnimationTest, BlockAppliesAtOnceAndCompletionRunsAfterDelayAndDuration) {
    auto view = std::make_shared<UIView>();
    bool finished = false;
    UIView::animate(
        0.35, 0.1, UIViewAnimationOptions::curveEaseOut, [&] { view->setAlpha(0); },
        [&](bool done) { finished = done; });
    EXPECT_EQ(view->alpha(), 0);
    // The completion is due at 0.1 + 0.35 = 0.45 seconds, so it must not have run at 0.44.
    advance(0.44);
    EXPECT_FALSE(finished);
    advance(0.01);
    EXPECT_TRUE(finished);
    ASSERT_EQ(UIView::animationLog().size(), 1u);
    EXPECT_EQ(UIView::animationLog()[0].duration, 0.35);
    EXPECT_EQ(UIView::animationLog()[0].delay, 0.1);
    EXPECT_TRUE(contains(UIView::animationLog()[0].options, UIViewAnimationOptions::curveEaseOut));
}

TEST_F(UIViewAnimationTest, SpringAndTransitionAreRecordedWithTheirParameters) {
    auto view = std::make_shared<UIView>();
    int completions = 0;
    // In order: duration, delay, damping ratio and initial velocity. The completion is therefore
    // due at 1.1 seconds.
    UIView::animate(
        1.0, 0.1, 0.8, 0.1,
        UIViewAnimationOptions::allowUserInteraction | UIViewAnimationOptions::beginFromCurrentState, [] {},
        [&](bool) { ++completions; });
    UIView::transition(view.get(), 0.25, UIViewAnimationOptions::transitionCrossDissolve, [] {});
    const auto& log = UIView::animationLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].kind, Kind::spring);
    EXPECT_EQ(log[0].dampingRatio, 0.8);
    EXPECT_TRUE(contains(log[0].options, UIViewAnimationOptions::beginFromCurrentState));
    EXPECT_FALSE(contains(log[0].options, UIViewAnimationOptions::repeat));
    EXPECT_EQ(log[1].kind, Kind::transition);
    EXPECT_TRUE(contains(log[1].options, UIViewAnimationOptions::transitionCrossDissolve));
    EXPECT_FALSE(contains(log[1].options, UIViewAnimationOptions::transitionCurlUp));
    advance(1.09);
    EXPECT_EQ(completions, 0);
    advance(0.01);
    EXPECT_EQ(completions, 1);
}

TEST_F(UIViewAnimationTest, WithoutAnimationTheCompletionRunsOnTheNextTurn) {
    bool finished = false;
    // Animations are off just inside this block. The 5 second duration is ignored, yet the
    // completion still waits for drain, so it does not run inside the animate call.
    UIView::performWithoutAnimation([&] {
        EXPECT_FALSE(UIView::areAnimationsEnabled());
        UIView::animate(
            5, [] {}, [&](bool) { finished = true; });
    });
    EXPECT_TRUE(UIView::areAnimationsEnabled());
    EXPECT_FALSE(finished);
    drain();
    EXPECT_TRUE(finished);
    EXPECT_FALSE(UIView::animationLog().back().animated);
}

}  // namespace
}  // namespace vyn
