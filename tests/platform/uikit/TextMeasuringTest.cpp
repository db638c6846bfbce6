/*
 * Holds the text measuring interfaces to one another: bounding rects and the layout manager have
 * to give the sizes a label gives for the same text, font and width. The label's intrinsic size is
 * the reference, so most expected values are computed at run time and do not depend on the metrics
 * of the installed font. The layout manager tests also look up characters by point, through a
 * storage, a manager and a container wired together in one helper.
 */
#include <gmock/gmock.h>

#include <limits>

#include "uikit/NSLayoutManager.hpp"
#include "uikit/NSStringDrawing.hpp"
#include "uikit/NSTextStorage.hpp"
#include "uikit/UILabel.hpp"

namespace vyn {
namespace {

const UIFont kFont = UIFont::systemFont(20);
const std::string kSentence = "The quick brown fox jumps over the lazy dog near the river bank";
// Stands for no limit in a bounding box, where the label helper takes a width of 0 for the same
// purpose.
constexpr CGFloat kUnbounded = std::numeric_limits<CGFloat>::max();

NSAttributedString styled(const std::string& text) {
    return NSAttributedString(text, {{NSAttributedString::Keys::font, kFont}});
}

// What a label of `lines` lines measures the text at, wrapped at `width`.
CGSize labelSize(const std::string& text, CGFloat width, int lines) {
    // A line count of 0 lets the label use as many lines as it needs.
    UILabel label;
    label.setFont(kFont);
    label.setNumberOfLines(lines);
    label.setPreferredMaxLayoutWidth(width);
    label.setText(text);
    return label.intrinsicContentSize();
}

TEST(NSStringDrawingTest, BoundingRectsMeasureAsLabelsDo) {
    const CGFloat lineHeight = labelSize("Hg", 0, 1).height;
    const auto lineFragments = NSStringDrawingOptions::usesLineFragmentOrigin;
    const auto truncating = lineFragments | NSStringDrawingOptions::truncatesLastVisibleLine;
    struct Case {
        const char* name;
        CGSize size;
        NSStringDrawingOptions options;
        CGSize expected;
    };
    // The third and fourth cases differ in the truncating option. Without it a box two lines high
    // still reports the full height of the wrapped text; with it, a box of 2.5 lines holds two
    // whole lines and the rest is cut, as in a label limited to two.
    const Case cases[] = {
        {"unbounded", {kUnbounded, kUnbounded}, lineFragments, labelSize(kSentence, 0, 1)},
        {"wrapped", {150, kUnbounded}, lineFragments, labelSize(kSentence, 150, 0)},
        {"the height is no limit by itself",
         {150, lineHeight * 2},
         lineFragments,
         labelSize(kSentence, 150, 0)},
        {"two lines fit", {150, lineHeight * 2.5}, truncating, labelSize(kSentence, 150, 2)},
    };
    for (const Case& c : cases) {
        const CGRect rect = boundingRect(styled(kSentence), c.size, c.options, nullptr);
        EXPECT_EQ(rect.origin, (CGPoint{0, 0})) << c.name;
        EXPECT_EQ(rect.size, c.expected) << c.name;
    }
    // If the sentence took two lines or fewer at 150, the cases with a limited height would pass
    // without limiting anything.
    EXPECT_GT(labelSize(kSentence, 150, 0).height, 3 * lineHeight) << "the cases above must wrap";
}

TEST(NSStringDrawingTest, WithoutLineFragmentsTextIsOneLineOnItsBaseline) {
    NSStringDrawingContext context;
    // With no options the box of 10 by 10 does not wrap the text, and the line break does not
    // start a second line. The origin lies on the baseline, so the rect begins one ascender above
    // it, at a negative y.
    const CGRect rect = boundingRect(styled("ab\ncd"), {10, 10}, NSStringDrawingOptions::none, &context);
    EXPECT_EQ(rect.origin.y, -kFont.ascender());
    EXPECT_EQ(rect.size.height, labelSize("ab", 0, 1).height);
    EXPECT_EQ(context.totalBounds(), rect);
    // Characters without a font are in the 12-point system font.
    EXPECT_LT(boundingRect(NSAttributedString("ab"), {0, 0}, NSStringDrawingOptions::usesLineFragmentOrigin,
                           nullptr)
                  .size.height,
              labelSize("ab", 0, 1).height);
    // Empty text measures as zero in both directions, not as one empty line.
    EXPECT_EQ(boundingRect(NSAttributedString(), {100, 100}, NSStringDrawingOptions::usesLineFragmentOrigin,
                           nullptr),
              CGRect::zero());
}

// A storage holding `text`, laid out by one manager in one unbounded container without padding.
struct TextStack {
    explicit TextStack(const std::string& text) : storage(styled(text)) {
        // Padding narrows the room for text at both ends, so it has to be 0 for the sizes to match
        // those of a label.
        container->setLineFragmentPadding(0);
        manager->addTextContainer(container);
        storage.addLayoutManager(manager);
    }

    // The storage is declared last and so destroyed first, while the manager attached to it still
    // exists.
    std::shared_ptr<NSLayoutManager> manager = std::make_shared<NSLayoutManager>();
    std::shared_ptr<NSTextContainer> container = std::make_shared<NSTextContainer>();
    NSTextStorage storage;
};

TEST(NSLayoutManagerTest, TheCharacterAtAPointIsFoundOnItsOwnLine) {
    TextStack stack("ab\ncd");
    const CGRect used = stack.manager->usedRect(*stack.container);
    EXPECT_EQ(used.size, labelSize("ab\ncd", 0, 0));
    // Both lines are equally high, so line / 2 is the middle of the first and line * 1.5 the
    // middle of the second.
    const CGFloat line = used.size.height / 2;
    struct Case {
        CGPoint point;
        std::size_t expected;
    };
    // The characters are a = 0, b = 1, the line break = 2, c = 3 and d = 4. The height picks the
    // line, with points above or below the text going to the nearest one; the horizontal position
    // then picks a character within it. The line break is not the answer for points beyond the end
    // of the first line.
    const Case cases[] = {
        {{1, line / 2}, 0},           {{used.maxX() - 1, line / 2}, 1},
        {{1, line * 1.5}, 3},         {{used.maxX() - 1, line * 1.5}, 4},
        {{-40, line * 1.5}, 3},        // left of the line: its first character
        {{1, used.maxY() + 100}, 3},   // below the text: on the last line
        {{used.maxX() + 50, -20}, 1},  // above and beyond: the first line's last character
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stack.manager->characterIndex(c.point, *stack.container), c.expected)
            << "(" << c.point.x << ", " << c.point.y << ")";
    }
}

TEST(NSLayoutManagerTest, TheContainerWrapsLimitsAndPadsTheLines) {
    TextStack stack(kSentence);
    stack.container->setSize({150, 1000});
    EXPECT_EQ(stack.manager->usedRect(*stack.container).size, labelSize(kSentence, 150, 0));
    stack.container->setMaximumNumberOfLines(2);
    EXPECT_EQ(stack.manager->usedRect(*stack.container).size, labelSize(kSentence, 150, 2));
    const CGFloat twoLines = stack.manager->usedRect(*stack.container).size.height;
    // Past the last line shown is on that line, not on the hidden ones below.
    const std::size_t index = stack.manager->characterIndex({1, twoLines + 40}, *stack.container);
    // The sentence has 63 characters, so the index must be below 31: far enough on to have left
    // the first character, but not down in the hidden lines.
    EXPECT_LT(index, kSentence.size() / 2);
    EXPECT_GT(index, 0u);

    // Lifts the limit of two lines again, so that the padding is the one thing that differs from a
    // plain wrapped label. Padding of 10 at both ends leaves 150 − 20 = 130 for the text.
    stack.container->setMaximumNumberOfLines(0);
    stack.container->setLineFragmentPadding(10);
    const CGRect padded = stack.manager->usedRect(*stack.container);
    EXPECT_EQ(padded.size.height, labelSize(kSentence, 130, 0).height) << "lines wrap 10 in from each end";
    // The point lies inside the padding, left of the text, and still finds the first character of
    // the line.
    EXPECT_EQ(stack.manager->characterIndex({5, 5}, *stack.container), 0u);

    // Edits to the storage show at once.
    stack.storage.replaceCharacters({0, stack.storage.length()}, "");
    EXPECT_EQ(stack.manager->usedRect(*stack.container), CGRect::zero());
}

}  // namespace
}  // namespace vyn
