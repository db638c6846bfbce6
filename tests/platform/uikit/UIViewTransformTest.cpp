/*
 * Checks that a view's transform changes its frame, its layout, the touches it takes, its
 * coordinate conversions and its pixels in step, while bounds and centre stay as the stored truth.
 * The frame is derived: the smallest upright box around the bounds after they are transformed
 * about the centre. The first tests do this with plain arithmetic on single views and one
 * constrained badge. The later ones share a visible window with a rotated and a scaled square, and
 * probe points that fall inside the transformed shape but outside the plain one, or the other way
 * round.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "UIKitTest.hpp"
#include "coregraphics/CGImage.hpp"
#include "support/TemporaryDirectory.hpp"
#include "uikit/NSLayoutConstraint.hpp"
#include "uikit/UIWindow.hpp"
#include "uikit/UserEvents.hpp"

namespace vyn {
namespace {

// Angles are in radians, as `makeRotation` takes them.
constexpr double quarterTurn = std::numbers::pi / 2;
constexpr double eighthTurn = std::numbers::pi / 4;

// Rotations go through sine and cosine, which don't give exact zeros for these angles, so the
// parts are compared with a small tolerance. The name tells which case failed.
void expectNear(const CGRect& actual, const CGRect& expected, const char* name) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-9) << name;
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-9) << name;
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-9) << name;
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-9) << name;
}

class UIViewTransformTest : public test::UIKitTest {};

TEST_F(UIViewTransformTest, TheFrameIsTheBoxAroundTheTransformedBounds) {
    const CGFloat diagonal = 140 / std::numbers::sqrt2;  // (100 + 40) / sqrt(2)
    struct Case {
        const char* name;
        CGAffineTransform transform;
        CGRect frame;
    };
    // The view has its centre at (60, 40) and bounds of 100 by 40. Scaling by (2, 0.5) gives a box
    // of 200 by 20, so its origin is (60 - 100, 40 - 10) = (-40, 30). A quarter turn swaps the
    // sides, giving (60 - 20, 40 - 50) = (40, -10). Turned an eighth, both sides of the box are
    // (100 + 40) / sqrt(2), about 99.
    const Case cases[] = {
        {"identity", CGAffineTransform::identity(), CGRect(10, 20, 100, 40)},
        {"scale", CGAffineTransform::makeScale(2, 0.5), CGRect(-40, 30, 200, 20)},
        {"quarter turn", CGAffineTransform::makeRotation(quarterTurn), CGRect(40, -10, 40, 100)},
        {"eighth turn", CGAffineTransform::makeRotation(eighthTurn),
         CGRect(60 - diagonal / 2, 40 - diagonal / 2, diagonal, diagonal)},
        {"translation", CGAffineTransform::makeTranslation(5, -5), CGRect(15, 15, 100, 40)},
    };
    for (const Case& c : cases) {
        UIView view(CGRect(10, 20, 100, 40));
        view.setTransform(c.transform);
        expectNear(view.frame(), c.frame, c.name);
        // Bounds and centre are compared exactly because a transform must not write to them at
        // all. Even the translation moves just the frame.
        EXPECT_EQ(view.bounds(), CGRect(0, 0, 100, 40)) << c.name;
        EXPECT_EQ(view.center(), (CGPoint{60, 40})) << c.name;
        expectNear(view.layer()->frame(), view.frame(), c.name);
    }
    // Under a scale a frame set by code is the scaled bounds.
    UIView scaled(CGRect(0, 0, 10, 10));
    // The transform must be on before the frame is set, because `setFrame` works backwards through
    // it: 50 / 2 gives bounds of 25, and the centre is the middle of the frame.
    scaled.setTransform(CGAffineTransform::makeScale(2, 2));
    scaled.setFrame(CGRect(0, 0, 50, 50));
    EXPECT_EQ(scaled.bounds(), CGRect(0, 0, 25, 25));
    EXPECT_EQ(scaled.center(), (CGPoint{25, 25}));
}

TEST_F(UIViewTransformTest, LayoutPlacesBoundsAndCentreAndLeavesTheTransformOn) {
    auto container = std::make_shared<UIView>(CGRect(0, 0, 300, 300));
    auto badge = std::make_shared<UIView>();
    // Without this the badge's own frame would be turned into constraints too, which would compete
    // with those below.
    badge->setTranslatesAutoresizingMaskIntoConstraints(false);
    container->addSubview(badge);
    NSLayoutConstraint::activate({badge->leadingAnchor().constraintEqualTo(container->leadingAnchor(), 20),
                                  badge->topAnchor().constraintEqualTo(container->topAnchor(), 30),
                                  badge->widthAnchor().constraintEqualToConstant(100),
                                  badge->heightAnchor().constraintEqualToConstant(40)});
    badge->setTransform(CGAffineTransform::makeScale(2, 2));
    // The second pass shows that layout is stable. If it took the doubled frame for the laid-out
    // size, the badge would drift or grow with each pass.
    for (int pass = 0; pass < 2; ++pass) {
        // The first pass leaves nothing to do, so the container has to be marked for the second
        // one to run.
        container->setNeedsLayout();
        container->layoutIfNeeded();
        EXPECT_EQ(badge->bounds(), CGRect(0, 0, 100, 40)) << pass;
        // The constraints describe the badge without its scale: x 20 to 120 and y 30 to 70, so the
        // centre is (70, 50). The frame is 200 by 80 around that centre, hence the origin (70 -
        // 100, 50 - 40) = (-30, 10).
        EXPECT_EQ(badge->center(), (CGPoint{70, 50})) << pass;
        EXPECT_EQ(badge->frame(), CGRect(-30, 10, 200, 80)) << pass;
    }
}

// A white window holding a red square turned an eighth (a diamond) and a blue square scaled twice over.
class TransformedScreen : public UIViewTransformTest {
protected:
    // The views are already built by the member initialisers when this runs. It adds to the base
    // fixture's set-up, so that has to be called first.
    void SetUp() override {
        UIViewTransformTest::SetUp();
        window->setBackgroundColor(UIColor::white());
        diamond->setBackgroundColor(UIColor(1, 0, 0));
        diamond->setTransform(CGAffineTransform::makeRotation(eighthTurn));
        window->addSubview(diamond);
        scaled->setBackgroundColor(UIColor(0, 0, 1));
        scaled->setTransform(CGAffineTransform::makeScale(2, 2));
        window->addSubview(scaled);
        window->makeKeyAndVisible();
    }
    std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect(0, 0, 300, 400));
    // Its centre is (150, 150). Once turned, a point is inside when its horizontal and vertical
    // distances from there add up to less than 50 * sqrt(2), about 70.7.
    std::shared_ptr<UIView> diamond = std::make_shared<UIView>(CGRect(100, 100, 100, 100));
    // Its centre is (50, 300), so at twice the size it covers x 30 to 70 and y 280 to 320.
    std::shared_ptr<UIView> scaled = std::make_shared<UIView>(CGRect(40, 290, 20, 20));
};

TEST_F(TransformedScreen, TouchesAndConversionsFollowTheTransform) {
    const CGFloat half = 50 * std::numbers::sqrt2;  // centre to tip of the diamond
    // The view's own (0, 0) is its top left corner, which the turn carries to the upper tip,
    // straight above the centre at y of about 79.3.
    const CGPoint top = diamond->convert(CGPoint{0, 0}, nullptr);
    EXPECT_NEAR(top.x, 150, 1e-9);
    EXPECT_NEAR(top.y, 150 - half, 1e-9);
    // Sends the result back through the inverse transform, which must return the corner the
    // conversion started from.
    const CGPoint back = diamond->convertFrom(top, nullptr);
    EXPECT_NEAR(back.x, 0, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);

    struct Case {
        CGPoint point;  // in the window
        const UIView* hit;
    };
    // (150, 85) is 65 from the centre, within 70.7. At (105, 105) the distances add up to 90, so
    // the tap falls through to the window. For the scaled square x 68 is inside the right edge at
    // 70 and 72 is past it, while the unscaled one would end at 60.
    const Case cases[] = {
        {{150, 150}, diamond.get()},
        {{150, 85}, diamond.get()},  // above the untransformed square, inside the diamond's tip
        {{105, 105}, window.get()},  // inside the untransformed square's corner, outside the diamond
        {{68, 300}, scaled.get()},   // outside the unscaled bounds, inside the scaled ones
        {{72, 300}, window.get()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UserEvents::tap(*window, c.point), c.hit) << c.point.x << "," << c.point.y;
    }
}

TEST_F(TransformedScreen, TheSnapshotDrawsTheTransformedViews) {
    test::TemporaryDirectory directory;
    const auto path = directory.path() / "screen.png";
    // The snapshot goes through a file, so the checks below read the picture as written and
    // decoded. `directory` stays in scope until the end of the test, after the image has been
    // read.
    ASSERT_TRUE(window->snapshot(path));
    const auto image = CGImage::fromPNGFile(path);
    ASSERT_TRUE(image.has_value());
    const auto at = [&](CGFloat x, CGFloat y) {
        // Points are doubled to find the pixel: the snapshot has two pixels to a point, so (150,
        // 85) is read at (300, 170).
        return image->pixel(static_cast<int>(x * 2), static_cast<int>(y * 2));
    };
    // The limits leave room for small rounding in drawing and encoding, yet are tight enough that
    // a blend of two of the colours fails.
    const auto isRed = [](const CGColor& c) { return c.red > 0.9 && c.green < 0.1 && c.blue < 0.1; };
    const auto isBlue = [](const CGColor& c) { return c.blue > 0.9 && c.red < 0.1 && c.green < 0.1; };
    const auto isWhite = [](const CGColor& c) { return c.red > 0.9 && c.green > 0.9 && c.blue > 0.9; };
    EXPECT_TRUE(isRed(at(150, 150)));
    EXPECT_TRUE(isRed(at(150, 85)));
    // 68 to the left of the centre, just inside the left tip at about 79.3. The two white points
    // after it are corners of the square before its turn, where 45 + 45 = 90 is outside the
    // diamond.
    EXPECT_TRUE(isRed(at(82, 150)));
    EXPECT_TRUE(isWhite(at(105, 105)));
    EXPECT_TRUE(isWhite(at(195, 195)));
    EXPECT_TRUE(isBlue(at(50, 300)));
    // One point inside the upper left corner of the scaled square, which is (30, 280). The white
    // checks lie one point beyond its left and right edges.
    EXPECT_TRUE(isBlue(at(31, 281)));
    EXPECT_TRUE(isWhite(at(29, 300)));
    EXPECT_TRUE(isWhite(at(71, 300)));
}

}  // namespace
}  // namespace vyn
