/*
 * Measures text through PangoTextLayout and compares sizes, mostly relative to one another so that
 * the results don't hinge on exact font metrics. Wrapping, line limits, kerning, minimum line
 * height and registered fonts are covered.
 */
#include <gmock/gmock.h>

#include "coregraphics/CTFontManager.hpp"
#include "foundation/NSMutableAttributedString.hpp"
#include "uikit/NSParagraphStyle.hpp"
#include "uikit/UIFont.hpp"
#include "uikit/layout/PangoTextLayout.hpp"

namespace vyn {
namespace {

const std::string kSentence = "The quick brown fox jumps over the lazy dog near the river bank";

// Zero means unlimited for both width and lines: the sentence then stays on one line over 300
// points wide, yet still wraps freely once a width is given.
CGSize measure(const NSAttributedString& text, CGFloat width = 0, int lines = 0) {
    return PangoTextLayout::measure(text, UIFont::systemFont(17), width, lines);
}

TEST(PangoTextLayoutTest, WrappingAndLineLimitsSetTheHeight) {
    const NSAttributedString text(kSentence);
    const CGSize oneLine = measure(text);
    const CGSize wrapped = measure(text, 120);
    const CGSize twoLines = measure(text, 120, 2);
    EXPECT_GT(oneLine.width, 300);
    EXPECT_LE(wrapped.width, 120);
    // At least four lines, with one point of slack for rounding.
    EXPECT_GE(wrapped.height, 4 * oneLine.height - 1);
    EXPECT_NEAR(twoLines.height, 2 * oneLine.height, 1);
    // Hard line breaks count against the limit as well.
    EXPECT_NEAR(measure(NSAttributedString("one\ntwo\nthree"), 0, 2).height, 2 * oneLine.height, 1);
    // Empty text has no height either, rather than that of one blank line.
    EXPECT_EQ(measure(NSAttributedString("")), (CGSize{0, 0}));
}

TEST(PangoTextLayoutTest, KernAndParagraphStylesChangeTheSize) {
    const NSAttributedString plain("spacing");
    const NSAttributedString kerned("spacing", {{NSAttributedString::Keys::kern, 2.0}});
    // Two points between each pair of letters at least.
    const CGFloat widened = measure(kerned).width - measure(plain).width;
    // Seven letters have six gaps, so 12 points are added, or 14 if the last letter is kerned too;
    // half a point of slack makes the range 11.5 to 14.5.
    EXPECT_GE(widened, 6 * 2 - 0.5);
    EXPECT_LE(widened, 7 * 2 + 0.5);

    NSParagraphStyle style;
    style.minimumLineHeight = 40;
    const NSAttributedString tall("two\nlines", {{NSAttributedString::Keys::paragraphStyle, style}});
    // Two lines raised to the 40 point minimum give 80.
    EXPECT_NEAR(measure(tall).height, 80, 1);
}

TEST(PangoTextLayoutTest, RegisteredFontsAreTheOnesTextIsLaidOutWith) {
    const std::filesystem::path mono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
    if (!std::filesystem::exists(mono)) {
        GTEST_SKIP() << "no DejaVu Sans Mono on this machine";
    }
    // A false result from registration is acceptable as long as the face can be found by name.
    ASSERT_TRUE(CTFontManager::registerFont(mono) || CTFontManager::font("DejaVuSansMono"));
    const auto font = UIFont::named("DejaVuSansMono", 20);
    ASSERT_TRUE(font.has_value());
    const auto width = [&](const std::string& s) {
        return PangoTextLayout::measure(NSAttributedString(s), *font, 0, 1).width;
    };
    // Every glyph of a monospaced face has one advance; the system sans face would not.
    EXPECT_NEAR(width("iiiiiiii"), width("MMMMMMMM"), 0.5);
    const auto sans = [](const std::string& s) { return measure(NSAttributedString(s)).width; };
    // Shows that the equal widths above come from the chosen font: in the system face, eight
    // letters must differ by over 20 points, or 2.5 each.
    EXPECT_GT(sans("MMMMMMMM") - sans("iiiiiiii"), 20);
}

}  // namespace
}  // namespace vyn
