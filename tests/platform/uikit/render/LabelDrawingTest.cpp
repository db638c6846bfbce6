/*
 * Checks label drawing by where the ink lands: a test adds black-on-white labels to a window,
 * takes a PNG snapshot and measures the box around its dark pixels in points. One test covers text
 * cut to the lines that fit, the other covers left and right alignment in both writing directions.
 * The window and the temporary directory are shared by a test's snapshots, so a label stays in
 * later pictures until it is removed.
 */
#include <gmock/gmock.h>

#include "../UIKitTest.hpp"
#include "InkProbe.hpp"
#include "support/TemporaryDirectory.hpp"
#include "uikit/UILabel.hpp"
#include "uikit/UIWindow.hpp"

namespace vyn {
namespace {

class LabelDrawingTest : public test::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        // The probe takes dark pixels for text, so the background must be light.
        window_->setBackgroundColor(UIColor::white());
    }
    std::shared_ptr<UILabel> addLabel(const CGRect& frame, const std::string& text) {
        auto label = std::make_shared<UILabel>(frame);
        label->setFont(UIFont::systemFont(15));
        label->setTextColor(UIColor::black());
        label->setText(text);
        window_->addSubview(label);
        return label;
    }
    test::InkProbe snapshot(const std::string& name) {
        return test::InkProbe::snapshot(*window_, directory_.path() / (name + ".png"));
    }

    std::shared_ptr<UIWindow> window_ = std::make_shared<UIWindow>(CGRect(0, 0, 320, 200));
    test::TemporaryDirectory directory_;
};

TEST_F(LabelDrawingTest, AMultiLineLabelShorterThanItsTextDrawsOnlyTheLinesThatFitEndingInAnEllipsis) {
    std::string text;
    // Sixty words are far more than two lines of 200 points can hold, so the text is certain to be
    // cut.
    for (int word = 0; word < 60; ++word) {
        text += "driving ";
    }
    auto label = addLabel(CGRect(10, 60, 200, 40), text);
    label->setNumberOfLines(0);
    const auto probe = snapshot("short");
    const auto ink = probe.box(window_->bounds(), test::InkProbe::dark);
    ASSERT_TRUE(ink.has_value());
    EXPECT_GE(ink->minY(), 60);
    EXPECT_LE(ink->maxY(), 100);
    EXPECT_GT(ink->height(), 20) << "two lines of 15-point text fit in 40 points";

    // The same two lines a two-line limit shows, the last ending in an ellipsis.
    auto full = addLabel(CGRect(10, 120, 200, 80), "");
    // Both labels show the same text at the same width of 200, which makes their line breaks
    // comparable.
    full->setAttributedText(label->attributedText());
    full->setNumberOfLines(2);
    const auto twoLines = snapshot("two-lines");
    // The first label is still in the window, so the search is confined to the second one's frame.
    const auto limited = twoLines.box(CGRect(10, 120, 200, 80), test::InkProbe::dark);
    ASSERT_TRUE(limited.has_value());
    EXPECT_NEAR(limited->height(), ink->height(), 1);
    EXPECT_NEAR(limited->maxX(), ink->maxX(), 1);
}

TEST_F(LabelDrawingTest, LeftAndRightAlignmentAreVisualForRightToLeftTextToo) {
    struct Case {
        NSTextAlignment alignment;
        bool atLeft;
    };
    for (const Case& c : {Case{NSTextAlignment::left, true}, Case{NSTextAlignment::right, false}}) {
        for (const std::string& text : {std::string("שלום עולם"), std::string("hello world")}) {
            auto label = addLabel(CGRect(10, 20, 300, 30), text);
            label->setTextAlignment(c.alignment);
            const auto ink = snapshot("aligned").box(label->frame(), test::InkProbe::dark);
            // Removed before the assertions, so its ink cannot reach the next case's snapshot.
            label->removeFromSuperview();
            ASSERT_TRUE(ink.has_value()) << text;
            if (c.atLeft) {
                // The label spans 10 to 310, so the ink must begin or end within 10 points of the
                // edge it is aligned to.
                EXPECT_LT(ink->minX(), 20) << text << " aligned left";
            } else {
                EXPECT_GT(ink->maxX(), 300) << text << " aligned right";
            }
        }
    }
}

}  // namespace
}  // namespace vyn
