/*
 * Lays out the booking status header in a window to check its insets, its growth with the text and
 * which of two sub-header texts wins, then checks the styling and text handling of the text view.
 * The header is filled through a settable model, and configuring the same block again shows
 * whether old content is left behind. Frames are valid only after a layout pass, so each
 * measurement follows an explicit layoutIfNeeded.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ScreenTest.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/CarBookingStatusHeaderView.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Color/ZSeparatorColor.hpp"
#include "UIKit/TextView/ZTextView.hpp"

namespace vyn {
namespace {

// The texts can be changed per test and start out absent. The three colours differ from one
// another, so swapping two of them in the view would show.
struct HeaderModel : CarBookingStatusHeaderViewSetter {
    std::optional<std::string> headerText() const override { return header; }
    std::optional<std::string> subHeaderText() const override { return subHeader; }
    std::optional<NSAttributedString> subHeaderAttributedText() const override { return attributed; }
    UIColor headerLabelColor() const override { return ZColor::evergreen06(); }
    UIColor subHeaderLabelColor() const override { return ZColor::phantomgrey06(); }
    UIColor headerBackgroundColor() const override { return ZColor::phantomgrey01(); }

    std::optional<std::string> header;
    std::optional<std::string> subHeader;
    std::optional<NSAttributedString> attributed;
};

class HeaderBlock : public test::ScreenTest {
protected:
    // The block pinned to the top of a visible window, `width` wide.
    std::shared_ptr<CarBookingStatusHeaderView> placed(ZConstants::Padding side = ZConstants::Padding::k16) {
        window->makeKeyAndVisible();
        auto block = std::make_shared<CarBookingStatusHeaderView>(side);
        // The block must be in the window before it is constrained to it, since Auto Layout needs
        // a common ancestor. Only top and sides are pinned; the height is left to the content.
        window->addSubview(block);
        setTopConstraint(*block, *window);
        setSameLeadingTrailingConstraints(*block, *window);
        return block;
    }
};

TEST_F(HeaderBlock, TextsStartBelowTheBarAndTheBlockGrowsWithTheSubHeader) {
    auto block = placed();
    HeaderModel empty;
    block->config(empty);
    window->layoutIfNeeded();
    const CGFloat emptyHeight = block->frame().size.height;
    // Even without texts the block is at least 56 + 44 + 8 + 16 = 124 points high.
    EXPECT_GE(emptyHeight, 56 + 44 + 8 + 16) << "room for the bar, the gap and the bottom inset";
    EXPECT_EQ(block->backgroundColor(), ZColor::phantomgrey01());
    EXPECT_DOUBLE_EQ(block->subHeaderLabel()->frame().minX(), 16);

    HeaderModel model;
    model.header = "Verify your number";
    // 400 characters without a break cannot fit on one line of a 375-point window, which forces
    // the label to wrap.
    model.subHeader = std::string(400, 'x') + " wraps";
    block->config(model);
    window->layoutIfNeeded();
    EXPECT_GT(block->frame().size.height, emptyHeight + 40) << "a long sub-header wraps and the block grows";
    EXPECT_EQ(block->subHeaderLabel()->textColor(), ZColor::phantomgrey06());

    // The block is reused with an empty model: an absent text has to be written as empty, not
    // skipped, or the long one would stay.
    block->config(empty);
    EXPECT_EQ(block->subHeaderLabel()->text().value_or(""), "")
        << "a later absent text clears the earlier one";
}

TEST_F(HeaderBlock, AttributedSubHeaderWinsAndIsReplacedByALaterPlainText) {
    auto block = placed(ZConstants::Padding::k0);
    HeaderModel model;
    model.subHeader = "plain";
    model.attributed = NSAttributedString("styled");
    // Both texts are set, so this decides the precedence. Clearing the attributed one and
    // configuring again must bring the plain text back.
    block->config(model);
    EXPECT_EQ(block->subHeaderLabel()->text(), "styled");
    model.attributed.reset();
    block->config(model);
    EXPECT_EQ(block->subHeaderLabel()->text(), "plain");
    window->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(block->subHeaderLabel()->frame().minX(), 0) << "no side padding";
    // With zero padding the label spans the full window, from 0 to 375.
    EXPECT_DOUBLE_EQ(block->subHeaderLabel()->frame().maxX(), 375);
}

class TextView : public test::ScreenTest {};

TEST_F(TextView, StartsZeroSizedAndStyledAndEmptiesOnNoText) {
    auto textView = std::make_shared<ZTextView>(CGRect(0, 0, 200, 100));
    // The frame passed to the constructor is not kept: the view starts at zero size and waits for
    // layout to size it.
    EXPECT_EQ(textView->frame(), CGRect::zero());
    EXPECT_EQ(textView->layer()->borderWidth(), 1);
    EXPECT_EQ(textView->layer()->borderColor(), ZSeparatorColor::primary().cgColor());
    EXPECT_EQ(textView->layer()->cornerRadius(), 4);
    EXPECT_EQ(textView->contentInset(), (UIEdgeInsets{4, 4, 4, 4}));
    EXPECT_EQ(textView->tintColor(), ZColor::evergreen06());
    EXPECT_EQ(textView->font().pointSize(), 14);

    // Goes through the interface, so the test covers the overrides that generic callers use.
    ZSetDataProtocol& data = *textView;
    data.setText("note");
    data.setAlignment(ZAlignment::right);
    EXPECT_EQ(textView->text(), "note");
    EXPECT_EQ(textView->textAlignment(), NSTextAlignment::right);
    // Follows a real text on purpose: no value must replace "note" with an empty string instead of
    // leaving it.
    data.setText(std::nullopt);
    EXPECT_EQ(textView->text(), "");
}

}  // namespace
}  // namespace vyn
