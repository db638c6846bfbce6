/*
 * Measures kerned text through labels, bounding rects and buttons, then lays the same text out
 * again with PangoTextLayout in the width just measured. The second layout has to come out at the
 * size of the unbounded one. A measured width that is slightly too small would wrap the text or
 * cut it short, and either changes that size.
 */
#include <gmock/gmock.h>

#include "foundation/NSMutableAttributedString.hpp"
#include "uikit/NSStringDrawing.hpp"
#include "uikit/UIButton.hpp"
#include "uikit/UILabel.hpp"
#include "uikit/layout/PangoTextLayout.hpp"

namespace vyn {
namespace {

using Keys = NSAttributedString::Keys;

NSAttributedString kerned(const std::string& text, CGFloat size, double kern) {
    return NSAttributedString(text, {{Keys::font, UIFont::systemFont(size)}, {Keys::kern, kern}});
}

// What a label drawing `text` in `width` shows: its size, which is the unbounded one unless the text
// wrapped or was cut short.
CGSize drawnIn(const NSAttributedString& text, CGFloat width, int lines) {
    // A width of 0 and a line count of 0 both stand for no limit, which is how the tests get the
    // unbounded size. The 12-point font is a fallback: the texts passed in here carry fonts of
    // their own.
    PangoTextLayout::Options options;
    options.maxWidth = width;
    options.numberOfLines = lines;
    return PangoTextLayout(text, UIFont::systemFont(12), options).size();
}

struct Kerned {
    const char* text;
    CGFloat size;
    double kern;
};

const Kerned kKerned[] = {
    {"EXCELLENT", 12, 1.5},
    {"NEED", 10, 2},
    {"Try Again", 16, 0.5},
    {"List view", 13, 0.3},
    {"Someone Else Was Driving", 15, 0.4},
    {"W", 20, 3},
};

TEST(KernedTextTest, TextDrawnInItsMeasuredWidthFitsOnOneLine) {
    for (const Kerned& k : kKerned) {
        const NSAttributedString text = kerned(k.text, k.size, k.kern);
        const CGSize unbounded = drawnIn(text, 0, 0);
        // With 0 or 2 lines a width that is too small can show as an extra, taller line; with 1 it
        // shows as text cut short. Both kinds of failure need their own line limit to appear.
        for (int lines : {0, 1, 2}) {
            UILabel label;
            label.setNumberOfLines(lines);
            label.setAttributedText(text);
            const CGSize measured = label.intrinsicContentSize();
            EXPECT_EQ(drawnIn(text, measured.width, lines), unbounded)
                << k.text << " in " << lines << " lines";
        }
        const CGRect bounding =
            boundingRect(text, {1000, 1000}, NSStringDrawingOptions::usesLineFragmentOrigin, nullptr);
        EXPECT_EQ(drawnIn(text, bounding.size.width, 1), unbounded) << k.text;
    }
}

// Texts joined from pieces of different kerns, some of none: what the label measures, it draws whole.
TEST(KernedTextTest, TextKernedOnlyInPartsFitsInItsMeasuredWidth) {
    const std::vector<std::vector<Kerned>> joined = {
        {{"Score ", 14, 1.5}, {"82", 14, 0}},
        {{"82", 14, 0}, {" points", 14, 2}},
        {{"LOW ", 12, 0}, {"RISK", 12, 1.2}, {" driver", 12, 0}},
        {{"Trips", 15, 0.4}, {" this week", 15, 0}},
        {{"A", 20, 3}, {"V", 20, 0}, {"A", 20, 3}},
    };
    for (const auto& pieces : joined) {
        NSMutableAttributedString text{NSAttributedString()};
        std::string whole;
        for (const Kerned& piece : pieces) {
            // Pieces with a kern of 0 still get the attribute, set to 0, so a boundary between two
            // pieces is a change of value and not a missing key.
            text.append(kerned(piece.text, piece.size, piece.kern));
            whole += piece.text;
        }
        const CGSize unbounded = drawnIn(text, 0, 0);
        for (int lines : {0, 1}) {
            UILabel label;
            label.setNumberOfLines(lines);
            label.setAttributedText(text);
            EXPECT_EQ(drawnIn(text, label.intrinsicContentSize().width, lines), unbounded)
                << whole << " in " << lines << " lines";
        }
    }
}

TEST(KernedTextTest, KernFollowsEveryCharacterTheLastIncluded) {
    const NSAttributedString plain("AVA", {{Keys::font, UIFont::systemFont(20)}});
    const CGFloat kernedWidth = drawnIn(kerned("AVA", 20, 4), 0, 0).width;
    // Three characters at 4 points add 12, where kerning only the two gaps between them would add
    // 8. The tolerance of 0.5 absorbs rounding but still tells the two apart.
    EXPECT_NEAR(kernedWidth, drawnIn(plain, 0, 0).width + 3 * 4, 0.5);
    UILabel label;
    label.setAttributedText(kerned("AVA", 20, 4));
    EXPECT_EQ(label.intrinsicContentSize().width, kernedWidth);
}

TEST(KernedTextTest, ButtonsGiveTheirKernedTitleTheRoomItIsMeasuredAt) {
    UIButton button;
    button.setContentEdgeInsets({0, 12, 0, 12});
    const NSAttributedString title = kerned("Someone Else Was Driving", 15, 1.2);
    button.setAttributedTitle(title, UIControl::State::normal);
    const CGSize size = button.intrinsicContentSize();
    button.setFrame(CGRect(0, 0, size.width, size.height));
    // The title label gets its frame in this pass, so it has to run before the frame is read.
    button.layoutIfNeeded();
    const CGRect frame = button.titleLabel().frame();
    // The insets take 12 on the left and 12 on the right, 24 in total.
    EXPECT_EQ(frame.size.width, size.width - 24);
    EXPECT_EQ(drawnIn(title, frame.size.width, 1), drawnIn(title, 0, 0));
}

}  // namespace
}  // namespace vyn
