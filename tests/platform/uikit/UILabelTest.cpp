/*
 * Checks that a label's attributed text, measured size and drawn pixels follow its properties. The
 * size and drawing tests use the label once, change one property, and use it again, so a result
 * wrongly kept from the first use shows up. The expected values come from objects with no past: a
 * new PangoTextLayout for sizes and a new label for pixels. Two tests alter shared state, namely
 * the installed text measurer, which the test puts back itself, and the screen scale, which the
 * fixture resets.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "UIKitTest.hpp"
#include "coregraphics/CGContext.hpp"
#include "foundation/NSMutableAttributedString.hpp"
#include "platform/coregraphics/SamePixels.hpp"
#include "uikit/TextMeasurer.hpp"
#include "uikit/UILabel.hpp"
#include "uikit/layout/PangoTextLayout.hpp"

namespace vyn {
namespace {

using Keys = NSAttributedString::Keys;

class UILabelTest : public test::UIKitTest {};

TEST_F(UILabelTest, PlainTextIsStyledWithTheLabelsFontAndColour) {
    UILabel label;
    label.setTextColor(UIColor::red());
    label.setText("Hello");
    ASSERT_TRUE(label.attributedText());
    EXPECT_EQ(*label.attributedText()->attribute<UIColor>(Keys::foregroundColor, 0), UIColor::red());
    // Index 4 is the last character of "Hello", so the font must reach the end of the text.
    EXPECT_EQ(*label.attributedText()->attribute<UIFont>(Keys::font, 4), label.font());
    label.setText(std::nullopt);
    EXPECT_FALSE(label.text());
    EXPECT_FALSE(label.attributedText());
}

TEST_F(UILabelTest, FontAndColourRestyleTheWholeAttributedText) {
    NSMutableAttributedString text("ab");
    // Only the first character gets a colour here. The label's setter must therefore replace the
    // blue on "a" and add a colour to "b", which has none.
    text.addAttribute(Keys::foregroundColor, UIColor::blue(), NSRange{0, 1});
    text.addAttribute(Keys::kern, 1.5, NSRange{0, 2});
    UILabel label;
    label.setAttributedText(text);
    label.setTextColor(UIColor::green());
    label.setFont(UIFont::systemFont(30));
    const auto& styled = *label.attributedText();
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(*styled.attribute<UIColor>(Keys::foregroundColor, i), UIColor::green());
        EXPECT_EQ(styled.attribute<UIFont>(Keys::font, i)->pointSize(), 30);
        EXPECT_EQ(*styled.attribute<double>(Keys::kern, i), 1.5);  // other attributes stay
    }
}

TEST_F(UILabelTest, IntrinsicHeightIsLinesTimesLineHeight) {
    UILabel label;
    label.setFont(UIFont::systemFont(20));
    label.setText("one\ntwo\nthree");
    // The text has three lines, but a new label is limited to one, so one line height is expected.
    // The tolerance of 1 leaves room for rounding.
    const CGFloat line = std::ceil(UIFont::systemFont(20).lineHeight());
    EXPECT_NEAR(label.intrinsicContentSize().height, line, 1);
    // Zero lifts the line limit, so all three lines count.
    label.setNumberOfLines(0);
    EXPECT_NEAR(label.intrinsicContentSize().height, 3 * UIFont::systemFont(20).lineHeight(), 1);
    label.setNumberOfLines(2);
    EXPECT_NEAR(label.intrinsicContentSize().height, 2 * UIFont::systemFont(20).lineHeight(), 1);
}

TEST_F(UILabelTest, MeasurementGoesThroughTheInstalledMeasurer) {
    // The stub answers with the text length and a height of 7, so "four" must measure 4 by 7, a
    // size that real text layout would not give.
    TextMeasurer::install([](const NSAttributedString& text, const UIFont&, CGFloat, int) {
        return CGSize{static_cast<CGFloat>(text.length()), 7};
    });
    UILabel label;
    label.setText("four");
    EXPECT_EQ(label.intrinsicContentSize(), (CGSize{4, 7}));
    // Installing null brings the built-in measurer back. The label must then measure again instead
    // of repeating 4 by 7, and later tests must not inherit the stub.
    TextMeasurer::install(nullptr);
    EXPECT_NE(label.intrinsicContentSize(), (CGSize{4, 7}));
}

// The label's text laid out afresh, as nothing kept from an earlier layout can answer.
CGSize freshlyLaidOut(const UILabel& label) {
    // The label must have text, since attributedText is dereferenced below. A one-line label
    // passes a width of 0, which leaves the preferred width out, as it matters for wrapping alone.
    PangoTextLayout::Options options;
    options.maxWidth = label.numberOfLines() == 1 ? 0 : label.preferredMaxLayoutWidth();
    options.numberOfLines = label.numberOfLines();
    return PangoTextLayout(*label.attributedText(), label.font(), options).size();
}

TEST_F(UILabelTest, SizeFollowsEveryChangeOfWhatDecidesIt) {
    const std::vector<std::pair<std::string, std::function<void(UILabel&)>>> changes = {
        {"text", [](UILabel& label) { label.setText("a good deal longer text than before"); }},
        {"font", [](UILabel& label) { label.setFont(UIFont::systemFont(30)); }},
        {"line limit", [](UILabel& label) { label.setNumberOfLines(2); }},
        {"preferred width", [](UILabel& label) { label.setPreferredMaxLayoutWidth(70); }},
        {"kern",
         [](UILabel& label) {
             // The characters stay the same and only an attribute changes, so a size remembered by
             // plain string would be wrong here.
             NSMutableAttributedString text(*label.attributedText());
             text.addAttribute(Keys::kern, 3.0, NSRange{0, text.length()});
             label.setAttributedText(text);
         }},
    };
    for (const auto& [what, change] : changes) {
        // Each case starts from a new label, so one change cannot mask another.
        UILabel label;
        label.setNumberOfLines(0);
        // The narrow width with no line limit makes the text wrap. Without that, the line limit
        // and preferred width cases would have nothing to alter.
        label.setPreferredMaxLayoutWidth(120);
        label.setText("some words to wrap over lines");
        // Measuring before the change gives the label an old answer that it could wrongly repeat.
        const CGSize before = label.intrinsicContentSize();
        change(label);
        // The first check proves that the change matters to the size, the second that the new size
        // is right.
        EXPECT_NE(label.intrinsicContentSize(), before) << what;
        EXPECT_EQ(label.intrinsicContentSize(), freshlyLaidOut(label)) << what;
    }
}

TEST_F(UILabelTest, SizesAreRoundedToThePixelsOfTheScreenAsItIsNow) {
    UILabel label;
    // A kern of 0.3 leaves the width between pixels at either scale.
    label.setAttributedText(NSAttributedString("Rounded", {{Keys::kern, 0.3}}));
    const CGSize atTwo = label.intrinsicContentSize();
    // The label itself is untouched, so a size it kept must also depend on the screen scale. The
    // scale needs no restoring, because SetUp resets the screen before the next test.
    UIScreen::main().setScale(3);
    EXPECT_NE(label.intrinsicContentSize(), atTwo);
    EXPECT_EQ(label.intrinsicContentSize(), freshlyLaidOut(label));
}

// Renders the layer into a new bitmap on each call. The bitmap matches the 200 by 40 frame of the
// labels, so the whole label is compared.
CGImage drawn(UILabel& label) {
    auto context = CGContext::makeBitmap(200, 40);
    label.layer()->render(*context);
    return context->makeImage();
}

TEST_F(UILabelTest, DrawsItsTextAsItIsNow) {
    const std::vector<std::pair<std::string, std::function<void(UILabel&)>>> changes = {
        {"text", [](UILabel& label) { label.setText("World"); }},
        {"colour", [](UILabel& label) { label.setTextColor(UIColor::red()); }},
        {"font", [](UILabel& label) { label.setFont(UIFont::systemFont(24)); }},
        {"alignment", [](UILabel& label) { label.setTextAlignment(NSTextAlignment::right); }},
    };
    for (const auto& [what, change] : changes) {
        UILabel label(CGRect(0, 0, 200, 40));
        label.setText("Hello");
        const CGImage before = drawn(label);
        change(label);
        // This label gets the change before it has text and is drawn for the first time at the
        // comparison, so it can hold no old drawing. Copying the text afterwards gives "World" in
        // the text case and "Hello" in the others.
        UILabel fresh(CGRect(0, 0, 200, 40));
        change(fresh);
        fresh.setText(label.text());
        const CGImage after = drawn(label);
        EXPECT_FALSE(test::samePixels(after, before)) << what;
        EXPECT_TRUE(test::samePixels(after, drawn(fresh))) << what;
    }
}

TEST_F(UILabelTest, LabelsTakeNoTouchesUntilToldTo) {
    UILabel label;
    EXPECT_FALSE(label.isUserInteractionEnabled());
    // One above UIKit's usual 250, so that a label resists stretching more than a plain view does.
    EXPECT_EQ(label.contentHuggingPriority(UIView::Axis::horizontal), 251);
}

}  // namespace
}  // namespace vyn
