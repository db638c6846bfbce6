/*
 * Checks how a stack view's own arrangement and the constraints on the views it arranges are
 * solved together, by comparing exact frames after a layout pass. A test makes fixed-size views,
 * hands them to stackIn, which hangs a stack in the shared container, then sets the stack's
 * properties and adds constraints before calling layoutIfNeeded on the container. Frames of
 * arranged views are in the stack's coordinates, while the stack's own frame is in the
 * container's, hence its origin of 10, 10. Later tests change the arrangement or a content size
 * between passes, or make it unsolvable.
 */
#include <gmock/gmock.h>

#include <memory>
#include <utility>
#include <vector>

#include "../UIKitTest.hpp"
#include "SizedView.hpp"
#include "log/CapturingLogSink.hpp"
#include "log/Logger.hpp"
#include "uikit/NSLayoutConstraint.hpp"
#include "uikit/UIStackView.hpp"

namespace vyn {
namespace {

using Alignment = UIStackView::Alignment;
using Distribution = UIStackView::Distribution;

using test::SizedView;

class StackArrangementTest : public test::UIKitTest {
protected:
    static std::shared_ptr<SizedView> sized(CGFloat width, CGFloat height) {
        return std::make_shared<SizedView>(CGSize{width, height});
    }
    // A stack placed by constraints in a 400 x 300 container.
    std::shared_ptr<UIStackView> stackIn(CGFloat width, const std::vector<std::shared_ptr<UIView>>& views) {
        // The stack gets a position and a width but no height, so its height has to come from what
        // it arranges; tests rely on this when they check the stack's height. Axis, spacing,
        // alignment and the like may still be set on the returned stack, since no layout has run
        // yet.
        auto stack = std::make_shared<UIStackView>(views);
        stack->setTranslatesAutoresizingMaskIntoConstraints(false);
        // The stack must be in the container before the constraints are activated, because they
        // relate anchors of the two and need a common ancestor.
        container->addSubview(stack);
        NSLayoutConstraint::activate(
            {stack->leadingAnchor().constraintEqualTo(container->leadingAnchor(), 10),
             stack->topAnchor().constraintEqualTo(container->topAnchor(), 10),
             stack->widthAnchor().constraintEqualToConstant(width)});
        return stack;
    }

    // stackIn reads this member at the time of the call, so a test that replaces the container
    // must do so before building its stack.
    std::shared_ptr<UIView> container = std::make_shared<UIView>(CGRect(0, 0, 400, 300));
};

TEST_F(StackArrangementTest, ArrangedViewsConstraintsToEachOtherAreSolvedWithTheArrangement) {
    auto first = sized(120, 30), second = sized(40, 30), third = sized(20, 30);
    auto stack = stackIn(330, {first, second, third});
    // The three equal widths must fill 330, so each is 330 / 3 = 110. The content widths of 120,
    // 40 and 20 give way: the first view shrinks while the others grow.
    NSLayoutConstraint::activate({second->widthAnchor().constraintEqualTo(first->widthAnchor()),
                                  third->widthAnchor().constraintEqualTo(first->widthAnchor())});
    container->layoutIfNeeded();
    EXPECT_EQ(first->frame(), CGRect(0, 0, 110, 30));
    EXPECT_EQ(second->frame(), CGRect(110, 0, 110, 30));
    EXPECT_EQ(third->frame(), CGRect(220, 0, 110, 30));
    EXPECT_EQ(stack->frame(), CGRect(10, 10, 330, 30)) << "as tall as its views";
}

TEST_F(StackArrangementTest, ArrangedViewsFollowConstraintsToTheStackAndToViewsOutsideIt) {
    struct Case {
        // With the stack 200 wide, the copied view at 120 leaves 80 over and the plain one at 50
        // leaves 150. Leading puts that room after the view, trailing before it (x of 80 and 150),
        // and center halves it (x of 40 and 75).
        Alignment alignment;
        CGRect wide;    // width equal to the stack's
        CGRect copied;  // width equal to a view outside the stack
        CGRect plain;
    };
    const Case cases[] = {
        {Alignment::leading, CGRect(0, 0, 200, 20), CGRect(0, 20, 120, 20), CGRect(0, 40, 50, 20)},
        {Alignment::center, CGRect(0, 0, 200, 20), CGRect(40, 20, 120, 20), CGRect(75, 40, 50, 20)},
        {Alignment::trailing, CGRect(0, 0, 200, 20), CGRect(80, 20, 120, 20), CGRect(150, 40, 50, 20)},
    };
    for (const Case& c : cases) {
        // A new container for each case keeps the previous case's stack and constraints out of the
        // solution.
        container = std::make_shared<UIView>(CGRect(0, 0, 400, 300));
        auto wide = sized(50, 20), copied = sized(50, 20), plain = sized(50, 20);
        auto stack = stackIn(200, {wide, copied, plain});
        stack->setAxis(UIView::Axis::vertical);
        stack->setAlignment(c.alignment);
        // This view keeps its autoresizing translation, so its frame supplies the width of 120
        // that the copied view must match across the stack's boundary.
        auto outside = std::make_shared<UIView>(CGRect(0, 200, 120, 10));
        container->addSubview(outside);
        NSLayoutConstraint::activate({wide->widthAnchor().constraintEqualTo(stack->widthAnchor()),
                                      copied->widthAnchor().constraintEqualTo(outside->widthAnchor())});
        container->layoutIfNeeded();
        const int alignment = static_cast<int>(c.alignment);
        EXPECT_EQ(wide->frame(), c.wide) << alignment;
        EXPECT_EQ(copied->frame(), c.copied) << alignment;
        EXPECT_EQ(plain->frame(), c.plain) << alignment;
        // Three rows of 20 with no spacing make 60, whatever the alignment.
        EXPECT_EQ(stack->frame().size.height, 60) << alignment;
    }
}

TEST_F(StackArrangementTest, MarginsAndDistributionsHoldWithTheViewsOwnConstraints) {
    struct Case {
        // Two gaps of 10 leave 180 of the 200. Under fill the first view gets 180 - 30 - 40 = 110;
        // under fillProportionally the 150 beside the fixed 30 splits into 50 and 100. Equal
        // spacing shares 200 - 90 = 110 as two gaps of 55, so the middle view starts at 10 + 20 +
        // 55 = 85. Equal centering puts the centres at 20, 105 and 190, which are 85 apart.
        Distribution distribution;
        std::vector<CGFloat> x;
        std::vector<CGFloat> width;
    };
    // 220 wide with margins of 10: 200 of room, spacing 10; the middle view is 30 wide by its own constraint.
    const Case cases[] = {
        {Distribution::fill, {10, 130, 170}, {110, 30, 40}},  // the least hugging view takes the room
        {Distribution::fillProportionally, {10, 70, 110}, {50, 30, 100}},  // the others keep 20 : 40
        {Distribution::equalSpacing, {10, 85, 170}, {20, 30, 40}},
        {Distribution::equalCentering, {10, 90, 170}, {20, 30, 40}},
    };
    for (const Case& c : cases) {
        container = std::make_shared<UIView>(CGRect(0, 0, 400, 300));
        auto a = sized(20, 20), b = sized(50, 20), last = sized(40, 20);
        // The lower hugging priority settles which view stretches under fill; with equal
        // priorities the outcome would rest on arranged order, which another test covers.
        a->setContentHuggingPriority(240, UIView::Axis::horizontal);
        // The required width of 30 overrides the content width of 50, so a distribution has to
        // work with 30.
        b->widthAnchor().constraintEqualToConstant(30)->setActive(true);
        auto stack = stackIn(220, {a, b, last});
        stack->setLayoutMargins({10, 10, 10, 10});
        stack->setLayoutMarginsRelativeArrangement(true);
        stack->setSpacing(10);
        stack->setDistribution(c.distribution);
        container->layoutIfNeeded();
        const std::vector<std::shared_ptr<SizedView>> views{a, b, last};
        for (std::size_t i = 0; i < views.size(); ++i) {
            EXPECT_EQ(views[i]->frame().origin.x, c.x[i]) << static_cast<int>(c.distribution) << i;
            EXPECT_EQ(views[i]->frame().size.width, c.width[i]) << static_cast<int>(c.distribution) << i;
            EXPECT_EQ(views[i]->frame().origin.y, 10) << static_cast<int>(c.distribution) << i;
        }
        // The views' 20 plus the top and bottom margins of 10.
        EXPECT_EQ(stack->frame().size.height, 40);
    }
}

// Views of equal content priorities give way in their arranged order: the first as far as it can, then the
// next, the last only once every view before it is held.
TEST_F(StackArrangementTest, EqualPrioritiesGiveWayOneViewAfterAnotherInArrangedOrder) {
    using Relation = NSLayoutConstraint::Relation;
    // Squeezed to 45, the three views of 20 are 15 too wide: the first gives 5 and stops at its
    // limit of 15, the second gives the other 10, and the third keeps 20. Stretched to 200, there
    // are 140 to spare, but the first is capped at 15, so the second becomes 200 - 15 - 20 = 165.
    struct Case {
        CGFloat stackWidth;
        Relation firstHeld;  // how a required constraint holds the first view to 15 wide
        std::vector<CGFloat> widths;
    };
    const Case cases[] = {
        {200, Relation::lessThanOrEqual, {15, 165, 20}},  // stretched: the second takes what the first cannot
        {45, Relation::greaterThanOrEqual, {15, 10, 20}},  // squeezed: the second gives what the first cannot
        {60, Relation::greaterThanOrEqual, {20, 20, 20}},  // room for all: none gives way
    };
    for (const Case& c : cases) {
        container = std::make_shared<UIView>(CGRect(0, 0, 400, 300));
        auto first = sized(20, 20), second = sized(20, 20), third = sized(20, 20);
        // A null second item with multiplier 1 and constant 15 compares the width with a plain
        // number. The relation is passed as data so one loop can cover both an upper and a lower
        // limit.
        NSLayoutConstraint::make(first.get(), NSLayoutConstraint::Attribute::width, c.firstHeld, nullptr,
                                 NSLayoutConstraint::Attribute::notAnAttribute, 1, 15)
            ->setActive(true);
        stackIn(c.stackWidth, {first, second, third});
        container->layoutIfNeeded();
        const std::vector<std::shared_ptr<SizedView>> views{first, second, third};
        for (std::size_t i = 0; i < views.size(); ++i) {
            EXPECT_EQ(views[i]->frame().size.width, c.widths[i]) << c.stackWidth << " view " << i;
        }
    }
}

// Takes a view out of a stack's arrangement while laying itself out, as a screen that prunes its rows may.
class PruningView : public UIView {
public:
    using UIView::UIView;
    void layoutSubviews() override {
        // The exchange clears the field before the removal runs, so the view is taken out once,
        // even if layout is entered again or repeated.
        if (stack != nullptr && pruned != nullptr) {
            stack->removeArrangedSubview(std::exchange(pruned, nullptr));
        }
    }
    // Neither pointer owns its view; the test keeps both alive. While either is null a layout pass
    // removes nothing.
    UIStackView* stack = nullptr;
    UIView* pruned = nullptr;
};

TEST_F(StackArrangementTest, AViewTakenOutOfTheArrangementDuringLayoutIsHeldByItNoLonger) {
    auto pruning = std::make_shared<PruningView>(CGRect(0, 0, 400, 300));
    // Replaced before stackIn is called, so the stack ends up inside the pruning view.
    container = pruning;
    auto first = sized(20, 20), second = sized(20, 20), taken = sized(20, 20);
    auto stack = stackIn(200, {first, second, taken});
    // Once out of the arrangement, only these place it.
    const auto leading = taken->leadingAnchor().constraintEqualTo(container->leadingAnchor(), 300);
    const auto top = taken->topAnchor().constraintEqualTo(container->topAnchor(), 200);
    // At 500 these give way to the arrangement while it holds the view, instead of conflicting
    // with it. They take effect once the arrangement lets go.
    leading->setPriority(500);
    top->setPriority(500);
    NSLayoutConstraint::activate({leading, top});
    container->layoutIfNeeded();
    // The view is the last 20 of a stack 200 wide, so it sits at 180 in the stack and at 190 in
    // the container, whose stack starts at 10.
    ASSERT_EQ(taken->convert(taken->bounds(), container.get()).origin, (CGPoint{190, 10}));

    // Set after the first layout, so the view has been placed by the arrangement before it is
    // taken out in the middle of the next pass.
    pruning->stack = stack.get();
    pruning->pruned = taken.get();
    container->setNeedsLayout();
    container->layoutIfNeeded();
    // The second round checks that the new position is stable and that no later pass brings the
    // old arrangement back.
    for (int pass = 0; pass < 2; ++pass) {
        container->setNeedsLayout();
        container->layoutIfNeeded();
        stack->layoutIfNeeded();
        // Leaving the arrangement does not remove the view from the stack; it stays a subview.
        EXPECT_EQ(taken->superview(), stack.get());
        EXPECT_EQ(taken->convert(taken->bounds(), container.get()).origin, (CGPoint{300, 200})) << pass;
    }
}

TEST_F(StackArrangementTest, StacksInAStackTakeTheSizeOfWhatTheyArrangeAndFollowItWhenItChanges) {
    const auto line = [](const std::vector<std::shared_ptr<UIView>>& views) {
        auto stack = std::make_shared<UIStackView>(views);
        stack->setSpacing(1);
        return stack;
    };
    // The first line is 10 + 1 + 20 = 31 wide and 6 high. The column puts the second line at 6 + 2
    // = 8 and the third at 8 + 5 + 2 = 15, and ends at 15 + 3 = 18.
    auto growing = sized(10, 4), tall = sized(20, 6), lone = sized(30, 5), left = sized(5, 3),
         right = sized(5, 3);
    auto first = line({growing, tall}), second = line({lone}), third = line({left, right});
    auto column = stackIn(100, {first, second, third});
    column->setAxis(UIView::Axis::vertical);
    column->setSpacing(2);
    column->setAlignment(Alignment::leading);
    container->layoutIfNeeded();
    EXPECT_EQ(first->frame(), CGRect(0, 0, 31, 6)) << "as tall as its tallest view";
    EXPECT_EQ(growing->frame(), CGRect(0, 0, 10, 6)) << "stretched across the line";
    EXPECT_EQ(tall->frame(), CGRect(11, 0, 20, 6));
    EXPECT_EQ(second->frame(), CGRect(0, 8, 30, 5));
    EXPECT_EQ(third->frame(), CGRect(0, 15, 11, 3));
    EXPECT_EQ(right->frame(), CGRect(6, 0, 5, 3));
    EXPECT_EQ(column->frame(), CGRect(10, 10, 100, 18));

    // Only the innermost view is told of its new size; the change has to travel through its line
    // to the column. The line grows from 6 to 9 high, so everything below moves down by 3.
    growing->setSize({12, 9});
    container->layoutIfNeeded();
    EXPECT_EQ(first->frame(), CGRect(0, 0, 33, 9));
    EXPECT_EQ(tall->frame(), CGRect(13, 0, 20, 9));
    EXPECT_EQ(second->frame(), CGRect(0, 11, 30, 5)) << "the lines below move down";
    EXPECT_EQ(third->frame(), CGRect(0, 18, 11, 3));
    EXPECT_EQ(column->frame(), CGRect(10, 10, 100, 21));
}

TEST_F(StackArrangementTest, AnArrangementThatCannotHoldIsReportedAndLayoutGoesOn) {
    // The static initializer runs once, so the sink is registered a single time however often the
    // test repeats in one process. Clearing it drops messages left from an earlier run.
    static const auto sink = [] {
        auto capturing = std::make_shared<CapturingLogSink>();
        Logger::addSink(capturing);
        return capturing;
    }();
    sink->clear();
    auto a = sized(20, 20), b = sized(20, 20);
    b->setAccessibilityIdentifier("wide");
    // Filling equally makes both views 100 wide in a stack of 200, which a required width of 250
    // contradicts.
    b->widthAnchor().constraintEqualToConstant(250)->setActive(true);
    auto stack = stackIn(200, {a, b});
    stack->setDistribution(Distribution::fillEqually);
    container->layoutIfNeeded();
    EXPECT_TRUE(sink->contains("Unable to satisfy"));
    EXPECT_TRUE(sink->contains("UIStackView")) << "names the stack whose arrangement is in conflict";
    EXPECT_EQ(stack->frame(), CGRect(10, 10, 200, 20));
}

}  // namespace
}  // namespace vyn
