/*
 * Checks three small controls: the styled progress bar, the indeterminate bar with its sliding
 * segment, and the page control with its dots. The bars are checked through their constraints,
 * layers and animation objects, not by drawing them. The sliding animation depends on being in a
 * window, so that test asks for it once outside and once inside. The page control rebuilds its
 * dots for each new count, and the selection only recolours them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ScreenTest.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZButtonBackgroundColor.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/PageControl/ZPageControl.hpp"
#include "UIKit/ProgressViews/ZIndeterminateProgressView.hpp"
#include "UIKit/ProgressViews/ZProgressView.hpp"
#include "quartzcore/CAAnimationGroup.hpp"
#include "quartzcore/CAKeyframeAnimation.hpp"

namespace vyn {
namespace {

class ProgressViews : public test::ScreenTest {};

TEST_F(ProgressViews, StyledBarIsFourPointsWithRoundedTrackAndFill) {
    auto bar = ZProgressView::get();
    ASSERT_TRUE(myHeightConstraint(*bar));
    EXPECT_EQ(myHeightConstraint(*bar)->constant(), 4);
    EXPECT_EQ(bar->backgroundColor(), ZColor::phantomgrey01());
    EXPECT_EQ(bar->progressTintColor(), ZColor::evergreen06());
    // Half of the height the bar had when styled, before layout applied the constraint.
    EXPECT_DOUBLE_EQ(bar->layer()->cornerRadius(), 1.25);
    EXPECT_TRUE(bar->clipsToBounds());
    // The assertion protects the index 1 used here and for the sublayers; the fill at that index
    // is rounded like the track.
    ASSERT_GE(bar->subviews().size(), 2u);
    EXPECT_TRUE(bar->subviews()[1]->clipsToBounds());
    EXPECT_DOUBLE_EQ(bar->layer()->sublayers()[1]->cornerRadius(), 1.25);

    bar->setProgressValue(0.5);
    EXPECT_FLOAT_EQ(bar->progress(), 0.5);

    auto plain = std::make_shared<ZProgressView>(CGRect(0, 0, 100, 2));
    EXPECT_FALSE(myHeightConstraint(*plain)) << "the platform initialiser leaves it unstyled";
    EXPECT_EQ(plain->layer()->cornerRadius(), 0);
}

TEST_F(ProgressViews, IndeterminateSegmentIsAQuarterAndSlidesOnlyInAWindow) {
    auto bar = std::make_shared<ZIndeterminateProgressView>(CGRect(0, 0, 999, 999));
    // The rectangle passed in is ignored; the bar starts at zero and gets its size later.
    EXPECT_EQ(bar->frame(), CGRect::zero());
    EXPECT_EQ(bar->layer()->sublayers().front(), bar->progressBarLayer());
    EXPECT_EQ(bar->backgroundColor(), ZColor::evergreen06().withAlphaComponent(0.3));

    bar->setHiddenIsHidden(false);
    EXPECT_TRUE(bar->progressBarLayer()->animationKeys().empty()) << "not in a window: visible but still";

    window->makeKeyAndVisible();
    window->addSubview(bar);
    // Lets the frame set on the next line stand, with no constraints to size the bar.
    bar->setTranslatesAutoresizingMaskIntoConstraints(true);
    bar->setFrame(CGRect(0, 100, 200, 4));
    bar->layoutIfNeeded();
    // The segment is a quarter of the bar: 200 / 4 = 50.
    EXPECT_EQ(bar->progressBarLayer()->frame(), CGRect(0, 0, 50, 4));

    // The first request, made outside a window, started nothing, so it is repeated now that the
    // bar is in one.
    bar->setHiddenIsHidden(false);
    auto group = std::dynamic_pointer_cast<CAAnimationGroup>(bar->progressBarLayer()->animation("group"));
    ASSERT_TRUE(group);
    EXPECT_DOUBLE_EQ(group->duration, 1.0);
    EXPECT_TRUE(std::isinf(group->repeatDuration));
    auto position = std::dynamic_pointer_cast<CAKeyframeAnimation>(group->animations[0]);
    ASSERT_TRUE(position);
    EXPECT_EQ(position->values.back(), CAAnimationValue(200.0));
    // Additive values are added to the layer's own position, so the last value, 200, shifts the
    // segment by the bar's whole width.
    EXPECT_TRUE(position->isAdditive);
    auto stretch = std::dynamic_pointer_cast<CAKeyframeAnimation>(group->animations[1]);
    ASSERT_TRUE(stretch);
    EXPECT_EQ(stretch->keyTimes, (std::vector<double>{0, 0.5, 0.9, 1}));
    // Halfway through the one-second cycle the segment is twice as wide, 100 points instead of 50.
    EXPECT_EQ(stretch->values[1], CAAnimationValue(CATransform3DScale(CATransform3DIdentity, 2, 1, 1)));

    bar->setHiddenIsHidden(true);
    EXPECT_TRUE(bar->isHidden());
    // Hiding must also remove the animation, which would otherwise repeat without end.
    EXPECT_TRUE(bar->progressBarLayer()->animationKeys().empty());
}

class PageControl : public test::ScreenTest {};

// Colours in page order; a dot without a background gives an empty optional.
std::vector<std::optional<UIColor>> dotColours(const ZPageControl& control) {
    std::vector<std::optional<UIColor>> colours;
    for (const auto& dot : control.pageDots()) {
        colours.push_back(dot->backgroundColor());
    }
    return colours;
}

TEST_F(PageControl, DotsAreRebuiltPerCountAndOnlyTheVisiblePageIsAccent) {
    const auto on = std::optional(ZButtonBackgroundColor::accent());
    const auto off = std::optional(ZButtonBackgroundColor::inactive());
    auto control = std::make_shared<ZPageControl>(CGRect(0, 0, 300, 300));
    EXPECT_EQ(control->frame(), CGRect::zero());
    control->setNumberOfPages(3);
    EXPECT_EQ(dotColours(*control), (std::vector{on, off, off}));
    control->setSelected(2);
    EXPECT_EQ(dotColours(*control), (std::vector{off, off, on}));
    // Pages count from 0, so with three pages 3 is one past the end. An index outside the range
    // leaves all dots inactive instead of being clamped.
    for (int outside : {3, -1}) {
        control->setSelected(outside);
        EXPECT_EQ(dotColours(*control), (std::vector{off, off, off}));
    }

    // Kept alive so that it can be compared with the new dots and checked for having left its
    // superview.
    auto first = control->pageDots().front();
    control->setNumberOfPages(2);
    // The last selection was -1, yet the first dot is accent again: setting the count also selects
    // the first page.
    EXPECT_EQ(dotColours(*control), (std::vector{on, off}));
    EXPECT_NE(control->pageDots().front(), first) << "no dot is reused";
    EXPECT_EQ(first->superview(), nullptr);

    window->addSubview(control);
    setTopConstraint(*control, *window, 100);
    setLeadingConstraint(*control, *window, 20);
    window->makeKeyAndVisible();
    control->setNumberOfPages(3);
    window->layoutIfNeeded();
    // For three pages that is 8 * 3 + 4 * 2 = 32.
    EXPECT_EQ(control->frame().size, (CGSize{32, 16})) << "8n + 4(n - 1) wide";
    // Half of the 8-point dot width, which makes each dot round.
    EXPECT_DOUBLE_EQ(control->pageDots()[0]->layer()->cornerRadius(), 4);

    // A negative count acts like zero, and the stack must drop its arranged views along with the
    // dots.
    for (int empty : {0, -2}) {
        control->setNumberOfPages(empty);
        EXPECT_TRUE(control->pageDots().empty());
        EXPECT_TRUE(control->stackView()->arrangedSubviews().empty());
    }
}

}  // namespace
}  // namespace vyn
