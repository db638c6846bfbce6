/*
 * Draws text fields and text views in a white window, saves each window to a PNG and checks where
 * the ink falls instead of what the views report. A test puts its views in the fixture's window,
 * takes a snapshot through the probe and asks for the box around the pixels that match a colour
 * predicate. The boxes are in window points, so they compare directly with the frames given to the
 * views. Dark text, coloured side views and a red placeholder let one snapshot tell the parts
 * apart.
 */
#include <gmock/gmock.h>

#include "../UIKitTest.hpp"
#include "InkProbe.hpp"
#include "support/TemporaryDirectory.hpp"
#include "uikit/UITextField.hpp"
#include "uikit/UITextView.hpp"

namespace vyn {
namespace {

// The height limits below, such as more than 12 for a tall letter and under 5 for the dots of an
// ellipsis, are points that fit this size; a different size needs new limits.
const UIFont kFont = UIFont::systemFont(20);

// The bounds are loose so that slightly blended pixels still count. White has all three channels
// high and black all low, so neither matches any of the three colour predicates.
bool red(const CGColor& c) {
    return c.red > 0.7 && c.green < 0.3 && c.blue < 0.3;
}
bool blue(const CGColor& c) {
    return c.blue > 0.7 && c.red < 0.3 && c.green < 0.3;
}
bool green(const CGColor& c) {
    return c.green > 0.7 && c.red < 0.3 && c.blue < 0.3;
}

class TextInputDrawingTest : public test::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        window_->setBackgroundColor(UIColor::white());
        window_->makeKeyAndVisible();
    }
    // Some tests finish with their field still first responder, so editing is ended before the
    // base class tears down.
    void TearDown() override {
        window_->endEditing(true);
        UIKitTest::TearDown();
    }

    std::shared_ptr<UITextField> addField(const CGRect& frame, const std::string& text) {
        auto field = std::make_shared<UITextField>(frame);
        field->setFont(kFont);
        field->setText(text);
        window_->addSubview(field);
        return field;
    }
    // The name only picks the PNG's file. A name used again, as "sides" is in the loop below,
    // writes to the same path.
    test::InkProbe snapshot(const std::string& name) {
        return test::InkProbe::snapshot(*window_, directory_.path() / (name + ".png"));
    }

    test::TemporaryDirectory directory_;
    std::shared_ptr<UIWindow> window_ = std::make_shared<UIWindow>(CGRect(0, 0, 300, 400));
};

TEST_F(TextInputDrawingTest, FieldsDrawTheirTextAlignedOrAsBullets) {
    // The frames lie 20 points apart vertically, so ink found in one cannot come from its
    // neighbour.
    const CGRect frames[] = {{50, 20, 200, 40}, {50, 80, 200, 40}, {50, 140, 200, 40}, {50, 200, 200, 40}};
    addField(frames[0], "llll");
    addField(frames[1], "llll")->setSecureTextEntry(true);
    addField(frames[2], "llll")->setTextAlignment(NSTextAlignment::center);
    addField(frames[3], "llll")->setTextAlignment(NSTextAlignment::right);
    const auto probe = snapshot("aligned");
    std::optional<CGRect> ink[4];
    for (int i = 0; i < 4; ++i) {
        ink[i] = probe.box(frames[i], test::InkProbe::dark);
        // This stops the test when there is no ink, because the box is dereferenced from here on.
        ASSERT_TRUE(ink[i].has_value()) << i;
        EXPECT_NEAR(ink[i]->midY(), frames[i].midY(), 4) << "centred in the height: " << i;
    }
    EXPECT_NEAR(ink[0]->minX(), 50, 4);
    EXPECT_GT(ink[0]->size.height, 12) << "tall letters";
    // All fields hold the same four letters, so a much lower ink box can only come from drawing
    // something else in their place.
    EXPECT_LT(ink[1]->size.height, ink[0]->size.height * 0.6) << "bullets, not letters";
    // The field spans x 50 to 250: centred text has its middle at 150, and right-aligned text ends
    // near 250.
    EXPECT_NEAR(ink[2]->midX(), 150, 2);
    EXPECT_NEAR(ink[3]->maxX(), 250, 4);
}

TEST_F(TextInputDrawingTest, ALongTextEndsInAnEllipsisUnlessItIsBeingTyped) {
    // The final l is the only tall letter, so the height of the last ink tells whether the end of
    // the text or an ellipsis is visible.
    auto field = addField({50, 20, 120, 40}, "mmmmmmmmmmmmmmmmmmmmmmmml");
    // The height of the ink in the last few points of the text: low dots or a tall letter.
    const auto endHeight = [&](const std::string& name) {
        const auto probe = snapshot(name);
        const auto ink = probe.box(field->frame(), test::InkProbe::dark);
        EXPECT_TRUE(ink.has_value());
        EXPECT_LE(ink->maxX(), 170.5) << "nothing beyond the field";
        // Looks at the last 3 points of ink over the field's full height, y 20 to 60. Taking more
        // would bring in the letters before the end.
        const auto end = probe.box(CGRect(ink->maxX() - 3, 20, 3, 40), test::InkProbe::dark);
        return end ? end->size.height : 0;
    };
    EXPECT_LT(endHeight("idle"), 5);
    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_GT(endHeight("editing"), 12);
}

TEST_F(TextInputDrawingTest, PlaceholdersTakeTheirOwnFontAndColourOverTheFields) {
    auto plain = addField({50, 20, 200, 60}, "");
    plain->setPlaceholder("Name");
    auto styled = addField({50, 100, 200, 60}, "");
    styled->setAttributedPlaceholder(
        NSAttributedString("Name", {{NSAttributedString::Keys::font, UIFont::systemFont(34)},
                                    {NSAttributedString::Keys::foregroundColor, UIColor(1, 0, 0)}}));
    const auto probe = snapshot("placeholders");
    // Wider than the dark predicate: one channel under 0.9 is enough, so light grey counts.
    // Finding ink with this one and none with the dark one shows that the placeholder is drawn in
    // a lighter colour.
    const auto anyInk = [](const CGColor& c) { return c.red < 0.9 || c.green < 0.9 || c.blue < 0.9; };
    const auto grey = probe.box(plain->frame(), anyInk);
    ASSERT_TRUE(grey.has_value());
    EXPECT_FALSE(probe.box(plain->frame(), test::InkProbe::dark))
        << "the placeholder grey, not the text colour";
    const auto large = probe.box(styled->frame(), red);
    ASSERT_TRUE(large.has_value());
    // The fonts are 34 and 20 points, a ratio of 1.7, so 1.4 leaves room for rounding to pixels.
    EXPECT_GT(large->size.height, grey->size.height * 1.4) << "in the placeholder's own font";
}

TEST_F(TextInputDrawingTest, SideViewsShowByTheirModesAndTheTextLiesBetweenThem) {
    using Mode = UITextField::ViewMode;
    auto field = addField({50, 20, 200, 40}, "llll");
    auto left = std::make_shared<UIView>(CGRect(0, 0, 20, 20));
    left->setBackgroundColor(UIColor(0, 0, 1));
    auto right = std::make_shared<UIView>(CGRect(0, 0, 30, 30));
    right->setBackgroundColor(UIColor(0, 1, 0));
    field->setLeftView(left);
    field->setRightView(right);
    struct Case {
        Mode mode;
        bool editing;
        bool shown;
    };
    // Each mode is tried idle and then editing, so the field changes state on every step of the
    // loop.
    const Case cases[] = {
        {Mode::never, false, false},        {Mode::never, true, false},
        {Mode::whileEditing, false, false}, {Mode::whileEditing, true, true},
        {Mode::unlessEditing, false, true}, {Mode::unlessEditing, true, false},
        {Mode::always, false, true},        {Mode::always, true, true},
    };
    for (const Case& c : cases) {
        field->setLeftViewMode(c.mode);
        field->setRightViewMode(c.mode);
        // The first case resigns a field that was never editing, and that too has to return true.
        ASSERT_TRUE(c.editing ? field->becomeFirstResponder() : field->resignFirstResponder());
        const auto probe = snapshot("sides");
        const std::string which =
            "mode " + std::to_string(static_cast<int>(c.mode)) + (c.editing ? " editing" : " idle");
        // A side view that is not shown must also be out of the field's hierarchy, not just
        // hidden.
        EXPECT_EQ(left->superview() == field.get(), c.shown) << which;
        const auto ink = probe.box(field->frame(), test::InkProbe::dark);
        ASSERT_TRUE(ink.has_value()) << which;
        if (c.shown) {
            // Side views keep their size and are centred in the height: the left one at y 20 + (40
            // - 20) / 2 = 30, the right one at x 250 - 30 = 220 and y 20 + (40 - 30) / 2 = 25.
            EXPECT_EQ(probe.box(field->frame(), blue), CGRect(50, 30, 20, 20)) << which;
            EXPECT_EQ(probe.box(field->frame(), green), CGRect(220, 25, 30, 30)) << which;
            EXPECT_GE(ink->minX(), 70) << "after the left view: " << which;
        } else {
            EXPECT_FALSE(probe.box(field->frame(), blue)) << which;
            EXPECT_FALSE(probe.box(field->frame(), green)) << which;
            EXPECT_LT(ink->minX(), 55) << which;
        }
    }
    // Right-aligned text ends where the right view begins.
    field->setTextAlignment(NSTextAlignment::right);
    field->setRightViewMode(Mode::always);
    const auto ink = snapshot("right").box(field->frame(), test::InkProbe::dark);
    ASSERT_TRUE(ink.has_value());
    // The right view starts at 220, and the text has to end within 6 points of it.
    EXPECT_LE(ink->maxX(), 220);
    EXPECT_GT(ink->maxX(), 214);
}

TEST_F(TextInputDrawingTest, TextViewsWrapTheirTextInsideTheContainerInset) {
    auto view = std::make_shared<UITextView>(CGRect(20, 20, 200, 300));
    view->setFont(kFont);
    view->setTextContainerInset({10, 15, 10, 15});
    view->setText("The quick brown fox jumps over the lazy dog near the river bank");
    window_->addSubview(view);
    const auto ink = snapshot("textview").box(view->frame(), test::InkProbe::dark);
    ASSERT_TRUE(ink.has_value());
    // The view's left edge at 20, the inset of 15 and 5 of line padding put the text at 40. On the
    // right the same sum gives 200, with one point to spare for blended edges.
    EXPECT_NEAR(ink->minX(), 20 + 15 + 5, 2) << "inset plus the line padding";
    EXPECT_LE(ink->maxX(), 220 - 15 - 5 + 1);
    EXPECT_NEAR(ink->minY(), 20 + 10, 6) << "from the top, not centred";
    EXPECT_GT(ink->size.height, 3 * kFont.lineHeight()) << "wrapped";

    view->setContentOffset({0, 8});
    // The offset of 8 is smaller than the top inset of 10, so the first line moves up without
    // being cut off by the view's edge.
    const auto scrolled = snapshot("scrolled").box(view->frame(), test::InkProbe::dark);
    ASSERT_TRUE(scrolled.has_value());
    EXPECT_NEAR(scrolled->minY(), ink->minY() - 8, 1) << "the text scrolls with the content";
}

}  // namespace
}  // namespace vyn
