/*
 * Draws the same underlined label solid, dashed and dotted, and compares the patterns by the runs
 * of red along the middle of the underline. The text is black and the underline red, so the red
 * box holds the underline alone. Results are gathered in the order of the styles and compared with
 * each other after the loop, which avoids fixing exact dash lengths.
 */
#include <gmock/gmock.h>

#include "../UIKitTest.hpp"
#include "InkProbe.hpp"
#include "support/TemporaryDirectory.hpp"
#include "uikit/NSUnderlineStyle.hpp"
#include "uikit/UILabel.hpp"

namespace vyn {
namespace {

class UnderlinePatternDrawingTest : public test::UIKitTest {
protected:
    test::TemporaryDirectory directory;
};

bool isUnderlineRed(const CGColor& c) {
    return c.red > 0.6 && c.green < 0.4 && c.blue < 0.4;
}

// The longest unbroken stretch of red, and how many stretches there are, along the row at `y` (points).
std::pair<int, int> redStretches(const test::InkProbe& probe, const CGRect& box, CGFloat y) {
    // Lengths count half-point steps, not points, so a dash 4 points long gives about 8. A row of
    // red, red, white, red returns a longest run of 2 and 2 stretches.
    int longest = 0, stretches = 0, current = 0;
    for (CGFloat x = box.minX(); x < box.maxX(); x += 0.5) {
        if (isUnderlineRed(probe.at(x, y))) {
            // A stretch is counted at its first red step, while the current run is still 0.
            stretches += current == 0 ? 1 : 0;
            longest = std::max(longest, ++current);
        } else {
            current = 0;
        }
    }
    return {longest, stretches};
}

TEST_F(UnderlinePatternDrawingTest, PatternedUnderlinesAreDrawnInTheirPattern) {
    using Keys = NSAttributedString::Keys;
    // The pattern is combined with the single line style; the pattern none adds nothing and leaves
    // a solid line.
    const auto style = [](NSUnderlineStyle pattern) {
        return static_cast<std::int64_t>(NSUnderlineStyle::single) | static_cast<std::int64_t>(pattern);
    };
    const std::int64_t styles[] = {style(NSUnderlineStyle::none), style(NSUnderlineStyle::patternDash),
                                   style(NSUnderlineStyle::patternDot)};
    std::vector<std::pair<int, int>> found;
    for (std::int64_t raw : styles) {
        SCOPED_TRACE(raw);
        auto window = std::make_shared<UIWindow>(CGRect(0, 0, 300, 80));
        window->setBackgroundColor(UIColor::white());
        auto label = std::make_shared<UILabel>(CGRect(10, 20, 280, 40));
        label->setAttributedText(
            NSAttributedString("View details", {{Keys::font, UIFont::systemFont(20)},
                                                {Keys::foregroundColor, UIColor::black()},
                                                {Keys::underlineStyle, raw},
                                                {Keys::underlineColor, UIColor(1, 0, 0, 1)}}));
        window->addSubview(label);
        window->makeKeyAndVisible();
        const auto probe = test::InkProbe::snapshot(*window, directory.path() / "underline.png");
        const auto box = probe.box(CGRect(0, 0, 300, 80), isUnderlineRed);
        // A failure ends the test here, so the comparisons after the loop run only with three
        // results in place.
        ASSERT_TRUE(box.has_value());
        EXPECT_LT(box->size.height, 3) << "one line under the text";
        found.push_back(redStretches(probe, *box, box->midY()));
    }
    EXPECT_EQ(found[0].second, 1) << "solid";
    EXPECT_GT(found[1].second, 10) << "dashes";
    EXPECT_GT(found[2].second, found[1].second) << "dots come closer than dashes";
    EXPECT_LT(found[2].first, found[1].first) << "and are shorter";
    // The solid run spans the whole underline, so even the longest dash has to stay under a tenth
    // of it.
    EXPECT_LT(found[1].first, found[0].first / 10);
}

}  // namespace
}  // namespace vyn
