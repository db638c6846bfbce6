#include <gmock/gmock.h>

#include "UIKitTest.hpp"
#include "foundation/NSMutableAttributedString.hpp"
#include "uikit/TextMeasurer.hpp"
#include "uikit/UILabel.hpp"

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
    EXPECT_EQ(*label.attributedText()->attribute<UIFont>(Keys::font, 4), label.font());
    label.setText(std::nullopt);
    EXPECT_FALSE(label.text());
    EXPECT_FALSE(label.attributedText());
}

TEST_F(UILabelTest, FontAndColourRestyleTheWholeAttributedText) {
    NSMutableAttributedString text("ab");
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
    const CGFloat line = std::ceil(UIFont::systemFont(20).lineHeight());
    EXPECT_NEAR(label.intrinsicContentSize().height, line, 1);
    label.setNumberOfLines(0);
    EXPECT_NEAR(label.intrinsicContentSize().height, 3 * UIFont::systemFont(20).lineHeight(), 1);
    label.setNumberOfLines(2);
    EXPECT_NEAR(label.intrinsicContentSize().height, 2 * UIFont::systemFont(20).lineHeight(), 1);
}

TEST_F(UILabelTest, MeasurementGoesThroughTheInstalledMeasurer) {
    TextMeasurer::install([](const NSAttributedString& text, const UIFont&, CGFloat, int) {
        return CGSize{static_cast<CGFloat>(text.length()), 7};
    });
    UILabel label;
    label.setText("four");
    EXPECT_EQ(label.intrinsicContentSize(), (CGSize{4, 7}));
    TextMeasurer::install(nullptr);
    EXPECT_NE(label.intrinsicContentSize(), (CGSize{4, 7}));
}

TEST_F(UILabelTest, LabelsTakeNoTouchesUntilToldTo) {
    UILabel label;
    EXPECT_FALSE(label.isUserInteractionEnabled());
    EXPECT_EQ(label.contentHuggingPriority(UIView::Axis::horizontal), 251);
}

}  // namespace
}  // namespace vyn
