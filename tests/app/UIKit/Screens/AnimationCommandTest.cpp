/*
 * Runs the show, hide and fade helpers on a view and reads back both its state and the shared
 * UIView animation log, then builds a separator of each orientation and follows its thickness
 * constraint. Visibility and opacity are checked as two independent properties, so neither pair of
 * helpers may touch the other's. The record counts rely on the log being empty when the first
 * helper runs.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZSeparatorColor.hpp"
#include "UIKit/Separator/ZSeparator.hpp"
#include "UIKit/UIViews/UIViewAnimations.hpp"
#include "platform/uikit/UIKitTest.hpp"

namespace vyn {
namespace {

class AnimationCommands : public test::UIKitTest {};

TEST_F(AnimationCommands, ShowHideAndFadesEachChangeOnePropertyAnimatedFor035Seconds) {
    auto view = std::make_shared<UIView>();
    zFadeOut(*view);
    zHide(*view);
    ASSERT_EQ(UIView::animationLog().size(), 2u);
    for (const auto& record : UIView::animationLog()) {
        EXPECT_DOUBLE_EQ(record.duration, 0.35);
    }
    EXPECT_TRUE(view->isHidden());
    EXPECT_DOUBLE_EQ(view->alpha(), 0);

    zShow(*view, false);
    EXPECT_FALSE(view->isHidden());
    EXPECT_DOUBLE_EQ(view->alpha(), 0) << "showing leaves a faded view transparent";
    zHide(*view, false);
    zFadeIn(*view, false);
    EXPECT_TRUE(view->isHidden()) << "fading in leaves a hidden view hidden";
    EXPECT_DOUBLE_EQ(view->alpha(), 1.0);
    // The three calls that pass false still change the view but add nothing to the two records
    // from the start of the test.
    EXPECT_EQ(UIView::animationLog().size(), 2u) << "without animation no view animation is started";
}

class Separator : public test::UIKitTest {};

TEST_F(Separator, ThicknessIsOneSizeConstraintAlongTheRightAxis) {
    struct Case {
        ZSeparatorType type;
        // The function pointers let one loop body check both orientations. A horizontal line is
        // thin in height, so its height is constrained and its width is left free; a vertical line
        // is the reverse.
        LayoutConstraint (*thickness)(const UIView&);
        LayoutConstraint (*length)(const UIView&);
    };
    for (const auto& c : {Case{ZSeparatorType::horizontal, myHeightConstraint, myWidthConstraint},
                          Case{ZSeparatorType::vertical, myWidthConstraint, myHeightConstraint}}) {
        auto separator = std::make_shared<ZSeparator>(c.type);
        auto made = c.thickness(*separator);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->constant(), 1);
        // One below the required priority of 1000, so a required constraint wins a conflict with
        // the thickness.
        EXPECT_EQ(made->priority(), 999);
        EXPECT_FALSE(c.length(*separator));
        EXPECT_FALSE(separator->isUserInteractionEnabled());
        EXPECT_EQ(separator->backgroundColor(), ZSeparatorColor::primary());

        separator->setSeparatorThickness(ZConstants::Separator::four);
        // The pointer was fetched before the change, so reading 4 through it shows that the
        // constraint is updated in place.
        EXPECT_EQ(made->constant(), 4);
        separator->setSeparatorThickness(0.0);
        EXPECT_EQ(c.thickness(*separator), made) << "the same constraint is reused";
        EXPECT_EQ(made->constant(), 0);
        separator->setSeparatorColor(ZSeparatorColor::accent());
        EXPECT_EQ(separator->backgroundColor(), ZSeparatorColor::accent());
    }
}

}  // namespace
}  // namespace vyn
