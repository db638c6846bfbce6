/*
 * Builds stack views from plain views of known size, lays them out and compares the resulting
 * frames and intrinsic sizes. A box carries its natural size in its frame, and the stack both
 * reads that size and later overwrites the frame, so the tests use new boxes for each layout case.
 * Changes take effect in layoutIfNeeded, which is called before frames are read. Some tests mix in
 * explicit constraints, and the last one builds a whole constrained tree inside a window.
 */
#include <gmock/gmock.h>

#include "UIKitTest.hpp"
#include "uikit/NSLayoutConstraint.hpp"
#include "uikit/UILabel.hpp"
#include "uikit/UIStackView.hpp"
#include "uikit/UIWindow.hpp"

namespace vyn {
namespace {

using Distribution = UIStackView::Distribution;
using Alignment = UIStackView::Alignment;

class UIStackViewTest : public test::UIKitTest {
protected:
    // No constraints are added, so the stack has just the frame's size to go by.
    static std::shared_ptr<UIView> box(CGFloat width, CGFloat height) {
        return std::make_shared<UIView>(CGRect(0, 0, width, height));
    }
};

TEST_F(UIStackViewTest, ArrangedViewsAreSubviewsAndRemovalKeepsThemThere) {
    auto a = box(10, 10), b = box(10, 10);
    auto stack = std::make_shared<UIStackView>(std::vector{a});
    // Inserting at index 0 puts b ahead of a and also makes it a subview of the stack.
    stack->insertArrangedSubview(b, 0);
    EXPECT_THAT(stack->arrangedSubviews(), testing::ElementsAre(b, a));
    EXPECT_EQ(b->superview(), stack.get());
    // The two removals are not symmetrical. Leaving the arranged list keeps the view in the
    // hierarchy, while leaving the hierarchy also takes it off the arranged list.
    stack->removeArrangedSubview(b.get());
    EXPECT_THAT(stack->arrangedSubviews(), testing::ElementsAre(a));
    EXPECT_EQ(b->superview(), stack.get());
    a->removeFromSuperview();
    EXPECT_TRUE(stack->arrangedSubviews().empty());
}

TEST_F(UIStackViewTest, DistributionsPlaceViewsAlongTheAxis) {
    struct Case {
        Distribution distribution;
        std::vector<CGFloat> expectedX;
        std::vector<CGFloat> expectedWidth;
    };
    // With two gaps of 10, 280 points are left for the views. Fill gives the last view 280 - 50 -
    // 40 = 190. Equal thirds are 93.33 wide, so the middle view runs from 103.33 to 196.67, which
    // snaps to 103.5 and 196.5 and makes it 93 wide. Equal spacing keeps the natural widths, 190
    // in total, and splits the other 110 into two gaps of 55, more than the spacing of 10 asks
    // for.
    const Case cases[] = {
        // 300 wide, spacing 10: the least hugging view (the last, 240) takes the slack.
        {Distribution::fill, {0, 60, 110}, {50, 40, 190}},
        // Thirds of 280, with their edges on the 2x screen's pixel grid like every solved frame.
        {Distribution::fillEqually, {0, 103.5, 206.5}, {93.5, 93, 93.5}},
        {Distribution::equalSpacing, {0, 105, 200}, {50, 40, 100}},
    };
    for (const Case& c : cases) {
        // New boxes for each case, since the previous layout has overwritten the frames of the old
        // ones.
        auto a = box(50, 20), b = box(40, 30), last = box(100, 10);
        a->setContentHuggingPriority(300, UIView::Axis::horizontal);
        b->setContentHuggingPriority(300, UIView::Axis::horizontal);
        last->setContentHuggingPriority(240, UIView::Axis::horizontal);
        auto stack = std::make_shared<UIStackView>(std::vector{a, b, last});
        stack->setFrame(CGRect(0, 0, 300, 40));
        stack->setSpacing(10);
        stack->setDistribution(c.distribution);
        stack->layoutIfNeeded();
        const std::vector<std::shared_ptr<UIView>> views{a, b, last};
        for (std::size_t i = 0; i < views.size(); ++i) {
            EXPECT_NEAR(views[i]->frame().origin.x, c.expectedX[i], 1e-9)
                << static_cast<int>(c.distribution) << i;
            EXPECT_NEAR(views[i]->frame().size.width, c.expectedWidth[i], 1e-9)
                << static_cast<int>(c.distribution) << i;
        }
    }
}

TEST_F(UIStackViewTest, HiddenViewsTakeNoRoomAndCustomSpacingFollowsItsView) {
    auto a = box(20, 20), b = box(20, 20), c = box(20, 20);
    auto stack = std::make_shared<UIStackView>(std::vector{a, b, c});
    stack->setAxis(UIView::Axis::vertical);
    stack->setSpacing(5);
    stack->setCustomSpacing(30, a.get());
    stack->setAlignment(Alignment::center);
    stack->setFrame(CGRect(0, 0, 100, 70));
    EXPECT_EQ(stack->customSpacing(a.get()), 30);
    EXPECT_EQ(stack->customSpacing(b.get()), UIStackView::spacingUseDefault);
    // The width is that of the widest view. The height has a's custom 30 after a and the default 5
    // after b.
    EXPECT_EQ(stack->intrinsicContentSize(), (CGSize{20, 20 + 30 + 20 + 5 + 20}));
    // Hiding b removes its height and the gap after it, while a's 30 stays and now separates a
    // from c. So c starts at 20 + 30 = 50, and centring puts it at (100 - 20) / 2 = 40. The
    // stack's height of 70 is exactly what the two visible views need.
    b->setHidden(true);
    stack->layoutIfNeeded();
    EXPECT_EQ(stack->intrinsicContentSize(), (CGSize{20, 20 + 30 + 20}));
    EXPECT_EQ(c->frame(), CGRect(40, 50, 20, 20));  // after a's custom spacing, centred across the axis
    // Sizes the stack gave are not mistaken for the views' own: a taller stack still measures the same.
    stack->setFrame(CGRect(0, 0, 100, 300));
    stack->layoutIfNeeded();
    EXPECT_EQ(stack->intrinsicContentSize(), (CGSize{20, 20 + 30 + 20}));
}

TEST_F(UIStackViewTest, AViewOfARequiredLengthIsNeitherStretchedNorSqueezed) {
    // The natural widths add up to 12 + 50 + 50 = 112, so 300 forces stretching and 100 forces
    // squeezing. In both cases the icon keeps 12 and b keeps 50, which leaves a with the width
    // less 62: 238 or 38.
    for (const CGFloat width : {300.0, 100.0}) {
        auto icon = box(12, 12), a = box(50, 20), b = box(50, 20);
        // This makes the width a requirement. Without it, the 12 would be a natural size like that
        // of the other boxes, which the stack may change.
        icon->widthAnchor().constraintEqualToConstant(12)->setActive(true);
        auto stack = std::make_shared<UIStackView>(std::vector{icon, a, b});
        stack->setFrame(CGRect(0, 0, width, 20));
        stack->layoutIfNeeded();
        EXPECT_EQ(icon->frame().size.width, 12) << width;
        EXPECT_EQ(a->frame().size.width, width - 62) << "the first of the others gives way at " << width;
    }
}

TEST_F(UIStackViewTest, AViewAsWideAsTheStackSpansItWhateverTheAlignment) {
    auto label = box(40, 20), button = box(60, 48);
    auto stack = std::make_shared<UIStackView>(std::vector{label, button});
    stack->setAxis(UIView::Axis::vertical);
    stack->setAlignment(Alignment::leading);
    // The constraint ties the button to the stack's own width, 300 - 10 = 290. Leading alignment
    // must not hold it at its natural 60, and the label beside it shows that unconstrained views
    // do keep theirs.
    button->widthAnchor().constraintEqualTo(stack->widthAnchor(), -10)->setActive(true);
    // The height of 68 is the sum of 20 and 48, so nothing needs to stretch along the axis.
    stack->setFrame(CGRect(0, 0, 300, 68));
    stack->layoutIfNeeded();
    EXPECT_EQ(button->frame().size.width, 290);
    EXPECT_EQ(label->frame().size.width, 40);
}

// An entry whose content hangs off its leading edge and centre line: nothing gives it a size of its own.
std::shared_ptr<UIView> sizelessEntry(const std::string& text) {
    auto entry = std::make_shared<UIView>();
    auto dot = std::make_shared<UIView>();
    auto label = std::make_shared<UILabel>();
    label->setText(text);
    // The cast gives both list elements the same type, which the braced list needs for its type to
    // be deduced.
    for (const auto& view : {dot, std::static_pointer_cast<UIView>(label)}) {
        // Otherwise the empty starting frames would turn into constraints of their own and clash
        // with those activated below.
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        entry->addSubview(view);
    }
    // Nothing ties the content to the entry's trailing, top or bottom edge. The label's text width
    // therefore says nothing about how wide the entry should be, which is the situation this
    // helper exists to create.
    NSLayoutConstraint::activate({dot->leadingAnchor().constraintEqualTo(entry->leadingAnchor(), 2),
                                  dot->centerYAnchor().constraintEqualTo(entry->centerYAnchor()),
                                  dot->widthAnchor().constraintEqualToConstant(8),
                                  dot->heightAnchor().constraintEqualToConstant(8),
                                  label->leadingAnchor().constraintEqualTo(dot->trailingAnchor(), 4),
                                  label->centerYAnchor().constraintEqualTo(entry->centerYAnchor())});
    return entry;
}

TEST_F(UIStackViewTest, ViewsWithoutASizeOfTheirOwnStillSpanTheStackEdgeToEdge) {
    auto window = std::make_shared<UIWindow>();
    auto panel = std::make_shared<UIView>();
    auto above = std::make_shared<UIView>();
    auto first = sizelessEntry("Weekly Score"), second = sizelessEntry("Lifetime Score");
    auto stack = std::make_shared<UIStackView>(std::vector{first, second});
    stack->setSpacing(100);
    for (const auto& view : {panel, above, std::static_pointer_cast<UIView>(stack)}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
    // The views are joined into one tree before the constraints are activated, because Auto Layout
    // needs a common ancestor for the two sides of a constraint.
    window->addSubview(panel);
    panel->addSubview(above);
    panel->addSubview(stack);
    // From the top, the stack starts at 16 + 150 + 32 = 198. Its sides are tied to the window
    // rather than to its parent, 90 in from each edge.
    NSLayoutConstraint::activate({panel->leadingAnchor().constraintEqualTo(window->leadingAnchor()),
                                  panel->trailingAnchor().constraintEqualTo(window->trailingAnchor()),
                                  panel->topAnchor().constraintEqualTo(window->topAnchor()),
                                  panel->heightAnchor().constraintEqualToConstant(300),
                                  above->topAnchor().constraintEqualTo(panel->topAnchor(), 16),
                                  above->centerXAnchor().constraintEqualTo(panel->centerXAnchor()),
                                  above->widthAnchor().constraintEqualToConstant(200),
                                  above->heightAnchor().constraintEqualToConstant(150),
                                  stack->topAnchor().constraintEqualTo(above->bottomAnchor(), 32),
                                  stack->leadingAnchor().constraintEqualTo(window->leadingAnchor(), 90),
                                  stack->trailingAnchor().constraintEqualTo(window->trailingAnchor(), -90)});
    window->layoutIfNeeded();

    // Converting to nullptr gives window coordinates, so the frames of views with different
    // parents can be compared directly.
    const CGRect box = stack->convert(stack->bounds(), nullptr);
    const CGRect a = first->convert(first->bounds(), nullptr);
    const CGRect b = second->convert(second->bounds(), nullptr);
    // The height is compared with itself, because the constraints leave it to the stack. The
    // origin and the width are what this line checks.
    EXPECT_EQ(box, CGRect(90, 198, window->bounds().size.width - 180, box.size.height));
    EXPECT_EQ(a.minX(), box.minX());
    EXPECT_EQ(b.minX(), a.maxX() + 100);
    EXPECT_EQ(b.maxX(), box.maxX());
    // Nothing else decides the split: the two share the room alike.
    EXPECT_NEAR(a.size.width, b.size.width, 0.5);
    for (const CGRect& frame : {a, b}) {
        // A layout with too little information could produce NaN, infinite or negative values, and
        // the comparisons above do not cover every one of these numbers.
        for (const CGFloat value : {frame.minX(), frame.minY(), frame.size.width, frame.size.height}) {
            EXPECT_TRUE(std::isfinite(value) && value >= 0) << value;
        }
    }
}

}  // namespace
}  // namespace vyn
