/*
 * Checks how long animations stay on a layer and what a layer shows once they are over. The
 * fixture swaps in a virtual clock, so running the main loop for a stretch of time brings due
 * removals about without real waiting. Tests add animations to a layer, advance the loop to just
 * before or after an expected end, and look at what the layer still holds. The last test renders
 * to a bitmap, because the layer's own properties do not change when an animation holds its end
 * value.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "coregraphics/CGContext.hpp"
#include "dispatch/RunLoop.hpp"
#include "quartzcore/CAAnimationGroup.hpp"
#include "quartzcore/CABasicAnimation.hpp"
#include "quartzcore/CAKeyframeAnimation.hpp"
#include "quartzcore/CALayer.hpp"
#include "quartzcore/CAShapeLayer.hpp"
#include "quartzcore/CASpringAnimation.hpp"

namespace vyn {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class CAAnimationTest : public testing::Test {
protected:
    void SetUp() override { clock_ = VirtualClock::install(Clock::time_point(1'700'000'000s)); }
    // Running a day ahead lets timers left over from the test come due while the virtual clock is
    // still installed, so they do not reach into the next test. The clock is taken out only after
    // that.
    void TearDown() override {
        ASSERT_TRUE(RunLoop::main().runFor(24h));
        Clock::install(nullptr);
    }

    static std::shared_ptr<CABasicAnimation> basic(const std::string& keyPath, double duration) {
        auto animation = std::make_shared<CABasicAnimation>(keyPath);
        animation->duration = duration;
        return animation;
    }

    std::shared_ptr<VirtualClock> clock_;
};

TEST_F(CAAnimationTest, AnimationIsRecordedAsACopyAndLeavesAfterItsDuration) {
    auto layer = CALayer::make();
    auto animation = basic("strokeEnd", 0.9);
    animation->fromValue = 0.0;
    animation->toValue = 1.0;
    layer->add(animation, "strokeEnd");
    animation->duration = 5;  // Changing the original afterwards changes nothing on the layer.

    auto recorded = std::dynamic_pointer_cast<CABasicAnimation>(layer->animation("strokeEnd"));
    ASSERT_NE(recorded, nullptr);
    EXPECT_EQ(recorded->duration, 0.9);
    EXPECT_EQ(std::get<double>(recorded->toValue), 1.0);

    // At 800 ms the 0.9 s animation is still running; 200 ms more brings the loop to 1 s, past its
    // end.
    ASSERT_TRUE(RunLoop::main().runFor(800ms));
    EXPECT_NE(layer->animation("strokeEnd"), nullptr);
    ASSERT_TRUE(RunLoop::main().runFor(200ms));
    EXPECT_EQ(layer->animation("strokeEnd"), nullptr);
}

TEST_F(CAAnimationTest, SameKeyReplacesAndTheOldTimerDoesNotRemoveTheNewAnimation) {
    auto layer = CALayer::make();
    layer->add(basic("opacity", 1.0), "fade");
    ASSERT_TRUE(RunLoop::main().runFor(500ms));
    layer->add(basic("opacity", 2.0), "fade");
    EXPECT_THAT(layer->animationKeys(), ElementsAre("fade"));
    ASSERT_TRUE(RunLoop::main().runFor(700ms));  // Past the first one's end.
    // The loop stands at 1200 ms. The first animation's timer was due at 1000 ms, while the
    // replacement, added at 500 ms, lasts until 2500 ms.
    ASSERT_NE(layer->animation("fade"), nullptr);
    EXPECT_EQ(layer->animation("fade")->duration, 2.0);
}

TEST_F(CAAnimationTest, RemovalTimeCountsRepeatsAndBeginTime) {
    struct Case {
        double duration;
        float repeatCount;
        bool autoreverses;
        double beginTime;
        double activeSeconds;
    };
    // The active time is the begin time plus duration times cycles, doubled when autoreversing: 1
    // x 2 x 2 gives 4. A repeat count of 0 still means one cycle, so the last row is 1 + 0.5 =
    // 1.5.
    const Case cases[] = {
        {0, 0, false, 0, 0.25},   // no duration: the platform default
        {1, 3, false, 0, 3},      // three cycles
        {1, 2, true, 0, 4},       // each cycle goes there and back
        {0.5, 0, false, 1, 1.5},  // starts one second late
    };
    for (const Case& c : cases) {
        auto animation = basic("position.x", c.duration);
        animation->repeatCount = c.repeatCount;
        animation->autoreverses = c.autoreverses;
        animation->beginTime = c.beginTime;
        EXPECT_DOUBLE_EQ(animation->activeDuration(), c.activeSeconds)
            << c.duration << " x " << c.repeatCount;
    }
}

TEST_F(CAAnimationTest, EndlessAndKeptAnimationsStayUntilRemoved) {
    auto layer = CALayer::make();
    auto endless = basic("locations", 0.9);
    endless->repeatCount = CAAnimation::infiniteRepeat;
    layer->add(endless, "locations");
    auto huge = basic("transform.scale.xy", 3.0);
    // Three seconds times about 3.4e38 is finite as a double but far beyond a 64-bit tick count,
    // so this end time cannot simply be turned into a timer the way a short one can.
    huge->repeatCount = std::numeric_limits<float>::max();  // The pulse's "largest finite float".
    layer->add(huge, "pulse");
    auto kept = basic("transform", 0.1);
    // Its 0.1 s are long over when the hour has passed; this flag alone keeps it on the layer.
    kept->isRemovedOnCompletion = false;
    layer->add(kept, "kept");

    ASSERT_TRUE(RunLoop::main().runFor(1h));
    EXPECT_THAT(layer->animationKeys(), ElementsAre("locations", "pulse", "kept"));
    layer->removeAnimation("pulse");
    EXPECT_THAT(layer->animationKeys(), ElementsAre("locations", "kept"));
    layer->removeAllAnimations();
    EXPECT_TRUE(layer->animations().empty());
}

TEST_F(CAAnimationTest, GroupCopiesItsMembersAndIsTimedAsAWhole) {
    auto scale = basic("transform.scale.xy", 0);
    auto fade = std::make_shared<CAKeyframeAnimation>("opacity");
    fade->values = {1.0, 0.5, 0.0};
    fade->keyTimes = {0, 0.2, 1};
    auto group = std::make_shared<CAAnimationGroup>();
    group->animations = {scale, fade};
    group->duration = 3;
    group->repeatCount = 2;

    auto layer = CALayer::make();
    layer->add(group, "pulseAnimation");
    // Emptying the original after the add shows that the copy is deep: the recorded group has its
    // own member with all three values.
    fade->values.clear();
    auto recorded = std::dynamic_pointer_cast<CAAnimationGroup>(layer->animation("pulseAnimation"));
    ASSERT_NE(recorded, nullptr);
    auto recordedFade = std::dynamic_pointer_cast<CAKeyframeAnimation>(recorded->animations.at(1));
    EXPECT_EQ(recordedFade->values.size(), 3u);

    // Two cycles of 3 s end at 6 s: the group is still there at 5900 ms and gone at exactly 6000
    // ms. The members' own durations play no part.
    ASSERT_TRUE(RunLoop::main().runFor(5900ms));
    EXPECT_NE(layer->animation("pulseAnimation"), nullptr);
    ASSERT_TRUE(RunLoop::main().runFor(100ms));
    EXPECT_EQ(layer->animation("pulseAnimation"), nullptr);
}

TEST_F(CAAnimationTest, LayerGoneBeforeItsAnimationEndsIsHarmless) {
    {
        // The block drops the test's only reference to the layer while the removal is still due at
        // 1 s; the loop then runs past that moment.
        auto layer = CALayer::make();
        layer->add(basic("opacity", 1), "fade");
    }
    EXPECT_TRUE(RunLoop::main().runFor(2s));
}

TEST(CASpringAnimationTest, StifferOrMoreDampedSpringsSettleSooner) {
    CASpringAnimation soft;
    CASpringAnimation damped;
    damped.damping = 20;
    EXPECT_GT(soft.settlingDuration(), damped.settlingDuration());
    // This is when an envelope of e^(-5t) has shrunk to a thousandth: ln(1000) / 5, about 1.38 s.
    EXPECT_NEAR(soft.settlingDuration(), std::log(1000.0) / 5, 1e-9);
}

// A kept animation that fills forwards shows its end value once over, while the layer's own value stays
// what was set; one that is removed, or does not fill, leaves the own value on screen.
TEST_F(CAAnimationTest, HeldAnimationsShowTheirEndValueOnceOver) {
    struct Case {
        CAMediaTimingFillMode fill;
        bool removed;
        bool showsEnd;
    };
    const Case cases[] = {{CAMediaTimingFillMode::forwards, false, true},
                          {CAMediaTimingFillMode::both, false, true},
                          {CAMediaTimingFillMode::removed, false, false},
                          {CAMediaTimingFillMode::forwards, true, false}};
    for (const Case& c : cases) {
        auto root = CALayer::make();
        root->setFrame(CGRect(0, 0, 20, 10));
        auto square = CALayer::make();
        square->setFrame(CGRect(0, 0, 10, 10));
        square->setBackgroundColor(CGColor{0, 0, 1, 1});
        // With an opacity of 0 the square is invisible by itself, so blue can come only from the
        // held end value of the fade.
        square->setOpacity(0);
        root->addSublayer(square);
        auto fade = basic("opacity", 0.5);
        fade->fromValue = 0.0;
        fade->toValue = 1.0;
        auto slide = basic("position.x", 0.5);
        // Position is the square's centre: at 15 it covers x from 10 to 20, while its own position
        // of 5 covers 0 to 10.
        slide->toValue = 15.0;
        for (const auto& animation : {fade, slide}) {
            animation->fillMode = c.fill;
            animation->isRemovedOnCompletion = c.removed;
            // Both are added without a key and must stay side by side: the pixel at 15 turns blue
            // only if the fade and the slide are both held.
            square->add(animation);
        }
        ASSERT_TRUE(RunLoop::main().runFor(600ms));
        auto context = CGContext::makeBitmap(20, 10);
        root->render(*context);
        // Bytes 2 and 3 of a pixel are blue and alpha.
        const bool blueAtEnd = context->pixelBytes(15, 5)[2] > 200 && context->pixelBytes(15, 5)[3] > 200;
        EXPECT_EQ(blueAtEnd, c.showsEnd) << static_cast<int>(c.fill) << " removed " << c.removed;
        // Empty in every case: either the square is shown at its new place, or its own opacity of
        // 0 hides it here.
        EXPECT_EQ(context->pixelBytes(5, 5)[3], 0) << "never where the layer's own position is";
        EXPECT_EQ(square->opacity(), 0) << "the layer's own value stays";
        EXPECT_EQ(square->position().x, 5);
    }
}

}  // namespace
}  // namespace vyn
