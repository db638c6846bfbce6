/*
 * Draws Material text fields and shadow layers in a real window and checks colours at chosen
 * points of the snapshots. The field tests share one window and field: the fixture places them,
 * control() attaches a styled controller and fills in text, and snapshot() renders the window for
 * an InkProbe to read. The points are window coordinates worked out from the frames set here, so a
 * moved frame needs moved points. The shadow test uses its own window and compares one surface
 * before and after it is raised.
 */
#include <gmock/gmock.h>

#include "../uikit/render/InkProbe.hpp"
#include "dispatch/RunLoop.hpp"
#include "material/MDCShadowLayer.hpp"
#include "material/MDCTextInputControllerFilled.hpp"
#include "material/MDCTextInputControllerOutlined.hpp"
#include "support/TemporaryDirectory.hpp"

namespace vyn {
namespace {

const UIColor kIdle{0, 0, 1};
const UIColor kAlarm{1, 0, 0};
const UIColor kHelper{0, 0.8, 0};

// Allows a difference of less than 0.1 in each of red, green and blue, and leaves alpha out. A red
// of 0.95 still matches white, while kHelper, with a red of 0, does not.
bool near(const CGColor& a, const UIColor& b) {
    const CGColor c = b.cgColor();
    return std::abs(a.red - c.red) < 0.1 && std::abs(a.green - c.green) < 0.1 &&
           std::abs(a.blue - c.blue) < 0.1;
}

// A field 300 x 76 (the input area and a line below it) at (20, 100) on white, with typed text.
class MDCTextFieldDrawingTest : public testing::Test {
protected:
    void SetUp() override {
        window_->setBackgroundColor(UIColor::white());
        window_->addSubview(field_);
        field_->setFrame(CGRect(20, 100, 300, 76));
        field_->setFont(UIFont::systemFont(16));
        window_->makeKeyAndVisible();
    }
    // Finishes the work still queued on the main loop, so that none of it runs during the next
    // test.
    void TearDown() override { ASSERT_TRUE(RunLoop::main().runUntilIdle()); }

    // The text is set without giving the field focus. That floats the placeholder while the
    // outline or underline keeps the normal colour, which is the state the first snapshots expect.
    template <class Controller>
    std::unique_ptr<Controller> control() {
        auto controller = std::make_unique<Controller>(field_);
        controller->setPlaceholderText("Mobile number");
        controller->setNormalColor(kIdle);
        controller->setErrorColor(kAlarm);
        controller->setLeadingUnderlineLabelTextColor(kHelper);
        controller->setHelperText("Min 6 characters", std::nullopt);
        field_->setText("98765");
        return controller;
    }
    test::InkProbe snapshot(const std::string& name) {
        return test::InkProbe::snapshot(*window_, directory_.path() / (name + ".png"));
    }
    // The input area, and the line below it, in window coordinates.
    static CGRect input() { return CGRect(20, 100, 300, MDCTextField::kInputHeight); }
    // 156 is the field's top of 100 plus an input height of 56; the remaining 20 of the field's 76
    // hold the helper line.
    static CGRect below() { return CGRect(20, 156, 300, 20); }

    test::TemporaryDirectory directory_;
    std::shared_ptr<UIWindow> window_ = std::make_shared<UIWindow>(CGRect(0, 0, 375, 300));
    std::shared_ptr<MDCTextField> field_ = std::make_shared<MDCTextField>();
};

TEST_F(MDCTextFieldDrawingTest, TheOutlineGoesRoundTheInputAreaWithAGapForTheFloatingPlaceholder) {
    auto controller = control<MDCTextInputControllerOutlined>();
    auto trailing = std::make_shared<UIView>(CGRect(0, 0, 20, 20));
    trailing->setBackgroundColor(kHelper);
    field_->setTrailingView(trailing);
    field_->setTrailingViewMode(UITextField::ViewMode::always);
    auto probe = snapshot("outlined");
    // The right side is 320 - 16 = 304, so x is 284, and the top is 100 + (56 - 20) / 2 = 118. If
    // no pixel matches, the result is empty and the comparison fails.
    EXPECT_EQ(probe.box(input(), [](const CGColor& c) { return near(c, kHelper); }), CGRect(284, 118, 20, 20))
        << "the trailing view, inset like the text and centred in the input area";
    // The idle outline is one point wide, so half a point in from an edge is the middle of the
    // line: 20.5 on the left, 155.5 at the bottom.
    EXPECT_TRUE(near(probe.at(20.5, 128), kIdle)) << "left edge";
    EXPECT_TRUE(near(probe.at(319.5, 128), kIdle)) << "right edge";
    EXPECT_TRUE(near(probe.at(170, 155.5), kIdle)) << "bottom edge, at the input area's bottom";
    EXPECT_TRUE(near(probe.at(300, 100.5), kIdle)) << "top edge past the placeholder";
    // x = 34 lies just left of the text inset at 20 + 16 = 36, so the top line must already have
    // stopped there.
    EXPECT_TRUE(near(probe.at(34, 100.5), UIColor::white())) << "the gap before the placeholder";
    EXPECT_TRUE(near(probe.at(20.5, 166), UIColor::white())) << "no outline round the helper line";
    EXPECT_TRUE(probe.box(CGRect(36, 94, 60, 12), [](const CGColor& c) { return c.red < 0.8; }))
        << "the floating placeholder sits in the gap";

    // The inset leaves y from 108 to 148, which keeps the outline and the floating placeholder out
    // of the search for typed text.
    const auto typed = probe.box(input().insetBy(2, 8), test::InkProbe::dark);
    ASSERT_TRUE(typed.has_value());
    EXPECT_GE(typed->minX(), 20 + 16);
    EXPECT_NEAR(typed->midY(), input().midY(), 4);
    const auto helper = probe.box(below(), [](const CGColor& c) { return near(c, kHelper); });
    ASSERT_TRUE(helper.has_value());
    EXPECT_GE(helper->minX(), 20 + 16 - 1);

    controller->setErrorText("Enter a valid number", std::nullopt);
    probe = snapshot("outlined-error");
    EXPECT_TRUE(near(probe.at(20.5, 128), kAlarm));
    // A width of 2 covers x from 20 to 22, so the second point in is coloured as well.
    EXPECT_TRUE(near(probe.at(21.5, 128), kAlarm)) << "twice as wide as idle";
    EXPECT_TRUE(probe.box(below(), [](const CGColor& c) { return near(c, kAlarm); }));
    EXPECT_FALSE(probe.box(below(), [](const CGColor& c) { return near(c, kHelper); }));
}

TEST_F(MDCTextFieldDrawingTest, TheFillCoversTheInputAreaOnlyWithTheTextBelowTheFloatingPlaceholder) {
    auto controller = control<MDCTextInputControllerFilled>();
    const auto probe = snapshot("filled");
    // This point is inside the input area but far to the right of the short text, so it reads the
    // fill alone.
    const CGColor fill = probe.at(310, 110);
    EXPECT_LT(fill.red, 0.99) << "a light wash";
    EXPECT_GT(fill.red, 0.9);
    EXPECT_TRUE(near(probe.at(310, 166), UIColor::white())) << "not under the helper line";
    EXPECT_TRUE(near(probe.at(170, 155.5), kIdle)) << "the underline";

    // Searches y from 120 to 136, between the floating placeholder and the underline. The ink
    // found there must centre below 128, the middle of the input area.
    const auto typed = probe.box(input().insetBy(2, 20), test::InkProbe::dark);
    ASSERT_TRUE(typed.has_value());
    EXPECT_GE(typed->minX(), 20 + 12);
    EXPECT_GT(typed->midY(), input().midY()) << "below the floating placeholder";
    EXPECT_TRUE(probe.box(below(), [](const CGColor& c) { return near(c, kHelper); }));
}

// A view whose own layer is the Material shadow layer, without a background of its own.
class BareSurface : public UIView {
protected:
    std::shared_ptr<CALayer> makeLayer() const override { return MDCShadowLayer::make(); }
};

TEST(MDCShadowLayerDrawingTest, ASurfaceWithoutBackgroundCastsItsShadowOutsideItsBounds) {
    test::TemporaryDirectory directory;
    auto window = std::make_shared<UIWindow>(CGRect(0, 0, 200, 200));
    window->setBackgroundColor(UIColor::white());
    auto raised = std::make_shared<BareSurface>();
    raised->setFrame(CGRect(50, 50, 100, 60));
    raised->layer()->setCornerRadius(8);
    // The counterpart: ordinary shadow settings on a plain layer. It starts 30 points below the
    // raised surface, whose bottom is at 110, to keep the two apart.
    auto plain = std::make_shared<UIView>(CGRect(50, 140, 100, 40));
    plain->layer()->setShadowColor(CGColor{0, 0, 0, 1});
    plain->layer()->setShadowOpacity(0.5);
    plain->layer()->setShadowRadius(8);
    window->addSubview(raised);
    window->addSubview(plain);
    window->makeKeyAndVisible();

    const auto flat = test::InkProbe::snapshot(*window, directory.path() / "flat.png");
    EXPECT_TRUE(near(flat.at(100, 112), UIColor::white())) << "no elevation, no shadow";

    std::dynamic_pointer_cast<MDCShadowLayer>(raised->layer())->setElevation(8);
    const auto shot = test::InkProbe::snapshot(*window, directory.path() / "raised.png");
    // The shadow is soft, so a slight drop from white's 1 is enough, three points below the edge.
    EXPECT_LT(shot.at(100, 113).red, 0.97) << "the shadow under the bottom edge";
    EXPECT_TRUE(near(shot.at(100, 80), UIColor::white())) << "nothing darkens the see-through surface";
    // Four points below the plain view's bottom at 180, which is within its shadow radius of 8.
    EXPECT_TRUE(near(shot.at(100, 184), UIColor::white()))
        << "a plain layer without background casts no shadow";
}

}  // namespace
}  // namespace vyn
