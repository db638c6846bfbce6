/*
 * Checks how an animated image is built from frame delays, how a GIF is loaded in the background,
 * how the image view sizes itself and how its pulse layer behaves. Timing is tested on sources
 * built in memory, so the expected frame counts can be worked out by hand. Loading is
 * asynchronous, and those checks run the main run loop until the result arrives. The pulse is
 * tested first as a bare layer and then inside a view hierarchy.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ScreenTest.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Helper/UIImageExtensions.hpp"
#include "UIKit/ImageView/GifFrameTiming.hpp"
#include "UIKit/ImageView/UIImageGif.hpp"
#include "UIKit/ImageView/ZImageView.hpp"
#include "quartzcore/CAKeyframeAnimation.hpp"

namespace vyn {
namespace {

class ImageViews : public test::ScreenTest {};

// What the picture shows does not matter; the timing tests just need a frame that decodes.
CGImage pixel() {
    return *imageWithColor(ZColor::evergreen06())->cgImage();
}

// A source whose frames have these (unclamped, clamped) delays.
std::shared_ptr<CGImageSource> sourceWithDelays(const std::vector<std::pair<double, double>>& delays) {
    std::vector<CGImageSource::Frame> frames;
    for (const auto& [unclamped, clamped] : delays) {
        frames.push_back({pixel(), unclamped, clamped});
    }
    return std::make_shared<CGImageSource>(std::move(frames));
}

TEST_F(ImageViews, GifPacingRepeatsFramesByTheirDelayAndPlaysInHalfTheFileTime) {
    struct Case {
        std::vector<std::pair<double, double>> delays;
        std::size_t shownFrames;
        double cycle;
    };
    // Delays become milliseconds, a frame is repeated delay / gcd times, and the cycle is half the
    // sum. For 100 and 300 the gcd is 100, giving 1 + 3 = 4 frames and 400 / 2 = 200 ms. A 20 ms
    // delay is raised to 100 first, so the third row has 1 + 3 + 1 = 5 frames. For 100 and 105 the
    // gcd is 5, giving 20 + 21 = 41 frames.
    const std::vector<Case> cases{
        {{{0.1, 0.1}, {0.1, 0.1}, {0.1, 0.1}}, 3, 0.15},
        {{{0.1, 0.1}, {0.3, 0.3}}, 4, 0.2},
        {{{0.1, 0.1}, {0.3, 0.3}, {0.02, 0.02}}, 5, 0.25},
        {{{0, 0.5}}, 1, 0.25},                      // an unclamped 0 falls back to the delay time
        {{{0.02, 0.1}, {0, 0}}, 2, 0.1},            // short or no delays count 100 ms
        {{{0.1, 0.1}, {0.105, 0.105}}, 41, 0.102},  // 205 ms halved by integer division
    };
    for (const auto& c : cases) {
        auto image = animatedImageWithSource(sourceWithDelays(c.delays));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->images().size(), c.shownFrames);
        EXPECT_DOUBLE_EQ(image->duration(), c.cycle);
    }
    // An empty list yields 1, not 0, so the result can be used as a divisor. A missing operand
    // yields the other one unchanged.
    EXPECT_EQ(gcdForArray({}), 1);
    EXPECT_EQ(gcdForPair(std::nullopt, 300), 300);
}

TEST_F(ImageViews, FrameThatDoesNotDecodeAddsNoDelay) {
    auto image = animatedImageWithFrames({{pixel(), 0.1}, {std::nullopt, 0.3}, {pixel(), 0.2}});
    ASSERT_TRUE(image);
    EXPECT_EQ(image->images().size(), 3u) << "gcd 100 over 100 and 200 ms only";
    // 100 + 200 = 300 ms, halved. Counting the undecodable frame's 300 ms as well would double
    // this to 0.3.
    EXPECT_DOUBLE_EQ(image->duration(), 0.15);
}

TEST_F(ImageViews, LoadGifDecodesOffTheMainThreadAndClearsTheImageWhenMissing) {
    auto loaded = std::make_shared<ZImageView>();
    loadGif(*loaded, "ZLoader");
    EXPECT_FALSE(loaded->image()) << "set later, on the main queue";
    // Keeps the main run loop turning so that the queued result can be delivered; the ten-second
    // limit turns a lost result into a failure instead of a hang.
    ASSERT_TRUE(
        RunLoop::main().runUntil([&] { return loaded->image() != nullptr; }, std::chrono::seconds(10)));
    EXPECT_GT(loaded->image()->images().size(), 1u);

    // An image is put in place first, so finding none later can only come from the failed load.
    loaded->setImage(imageWithColor(ZColor::white()));
    loadGif(*loaded, "NoSuchAnimation");
    ASSERT_TRUE(
        RunLoop::main().runUntil([&] { return loaded->image() == nullptr; }, std::chrono::seconds(10)));
    // The three bytes start like a GIF but hold no frames, so no image may come back.
    EXPECT_FALSE(gifImageWithData(Data{'G', 'I', 'F'}));
}

TEST_F(ImageViews, NamedImageSizesTheViewAndFitsItsImage) {
    auto named = std::make_shared<ZImageView>("iconsBoot");
    ASSERT_TRUE(named->image());
    // The view takes its size from the image itself; a name that finds no image leaves it at zero
    // size.
    EXPECT_EQ(named->frame().size, named->image()->size());
    EXPECT_EQ(named->contentMode(), UIView::ContentMode::scaleAspectFit);
    auto missing = std::make_shared<ZImageView>("noSuchImage");
    EXPECT_EQ(missing->frame(), CGRect::zero());
    auto plain = std::make_shared<ZImageView>();
    plain->setImage(imageWithColor(ZColor::white()));
    EXPECT_EQ(plain->contentMode(), UIView::ContentMode::scaleAspectFit);
    plain->setImage(nullptr);
    EXPECT_FALSE(plain->image());
}

TEST_F(ImageViews, FreshPulseIsFiveInvisibleRingsOfEightyPoints) {
    auto pulse = ZPulseAnimation::make();
    EXPECT_EQ(pulse->instanceCount(), 5);
    // The delay is the duration divided by the number of rings: 3.0 / 5 = 0.6 here, 3.0 / 1 = 3.0
    // for one ring and 2.0 / 5 = 0.4 once the duration is shortened.
    EXPECT_DOUBLE_EQ(pulse->instanceDelay(), 0.6);
    EXPECT_EQ(pulse->pulse()->bounds().size, (CGSize{80, 80}));
    // Half of the 80-point side, which makes the square a circle.
    EXPECT_EQ(pulse->pulse()->cornerRadius(), 40);
    EXPECT_EQ(pulse->pulse()->backgroundColor(), ZColor::midnightblue08().cgColor());
    EXPECT_EQ(pulse->pulse()->opacity(), 0);

    // A count below one is raised to 1, which also keeps the division for the delay valid.
    pulse->setNumberOfPulse(-3);
    EXPECT_EQ(pulse->instanceCount(), 1);
    EXPECT_DOUBLE_EQ(pulse->instanceDelay(), 3.0);
    pulse->setNumberOfPulse(5);
    pulse->setAnimationDuration(2.0);
    EXPECT_DOUBLE_EQ(pulse->instanceDelay(), 0.4);

    pulse->startAnimation();
    auto group = std::dynamic_pointer_cast<CAAnimationGroup>(pulse->pulse()->animation("pulseAnimation"));
    ASSERT_TRUE(group);
    EXPECT_DOUBLE_EQ(group->duration, 2.0);
    ASSERT_EQ(group->animations.size(), 2u);
    // The fade is found by position, so the order of the animations within the group matters to
    // this test.
    auto fade = std::dynamic_pointer_cast<CAKeyframeAnimation>(group->animations[1]);
    ASSERT_TRUE(fade);
    EXPECT_EQ(fade->values, (std::vector<CAAnimationValue>{1.0, 0.5, 0.0}));
    pulse->stopAnimation();
    EXPECT_TRUE(pulse->pulse()->animationKeys().empty());
}

TEST_F(ImageViews, PulseGoesBehindAViewInAHierarchyOnlyWhenMade) {
    auto parent = std::make_shared<UIView>(CGRect(0, 0, 200, 200));
    auto inTree = std::make_shared<ZImageView>();
    inTree->setFrame(CGRect(50, 50, 40, 40));
    parent->addSubview(inTree);
    inTree->startPulseAnimation();
    auto pulse = inTree->pulseAnimation();
    ASSERT_TRUE(pulse);
    const auto& layers = parent->layer()->sublayers();
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[0], pulse) << "directly below the image view's layer";
    // The pulse is centred on the image view, in the parent's coordinates: 50 + 40 / 2 = 70 on
    // both axes.
    EXPECT_EQ(pulse->position(), (CGPoint{70, 70}));

    inTree->stopPulseAnimation();
    inTree->setFrame(CGRect(100, 100, 40, 40));
    inTree->startPulseAnimation();
    // Compares identity: a second start must reuse the layer, while its position follows the new
    // frame to 100 + 40 / 2 = 120.
    EXPECT_EQ(inTree->pulseAnimation(), pulse) << "one pulse layer, moved and restarted";
    EXPECT_EQ(pulse->position(), (CGPoint{120, 120}));
    EXPECT_FALSE(pulse->pulse()->animationKeys().empty());

    auto loose = std::make_shared<ZImageView>();
    // Started without a superview, the pulse is created with no layer to go into. The second start
    // finds it already made and does not try the insertion again.
    loose->startPulseAnimation();
    parent->addSubview(loose);
    loose->startPulseAnimation();
    EXPECT_EQ(loose->pulseAnimation()->superlayer(), nullptr) << "never inserted later";
}

}  // namespace
}  // namespace vyn
