/*
 * Checks selection, delegate calls, layout and drawing of the two segment controls and of the
 * underline label that serves as a tab. A control from the fixture already has its delegate and
 * its place in the window, so the selection made by config is recorded like one made by a tap.
 * Tests then compare the recorded index list with the whole sequence of configs and taps. Frames
 * come from constraints, which is why layoutIfNeeded runs before most geometry checks. The
 * animation log is shared by all views and has to be cleared before records are counted.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/SegmentControl/ZCustomSegmentControl.hpp"
#include "UIKit/SegmentControl/ZFlatSegmentControl.hpp"
#include "UIKit/Separator/ZSeparator.hpp"
#include "app/UIKit/Controls/ControlsTest.hpp"
#include "quartzcore/CAShapeLayer.hpp"
#include "uikit/UserEvents.hpp"

namespace vyn {
namespace {

using State = UIControl::State;
using Record = UIView::AnimationRecord;

// Remembers every selection it is told, and what the control showed at that moment.
class Selections : public ZCustomSegmentControlDelegate, public ZFlatSegmentControlDelegate {
public:
    std::vector<int> indices;
    // Size of the shared animation log at each callback of the custom control. A value of 0 means
    // that no animation had been recorded when the delegate was told; the flat control adds
    // nothing here.
    std::vector<std::size_t> animationsWhenTold;

    void zSegmentContol(ZCustomSegmentControl&, int index) override {
        indices.push_back(index);
        animationsWhenTold.push_back(UIView::animationLog().size());
    }
    void zFlatSegmentContol(ZFlatSegmentControl&, int index) override { indices.push_back(index); }
};

// Collects the shape layers directly under the view's own layer, skipping other layer kinds and
// not descending into sublayers. The number found tells whether a redraw replaced the old line or
// added another.
std::vector<std::shared_ptr<CAShapeLayer>> lines(UIView& view) {
    std::vector<std::shared_ptr<CAShapeLayer>> found;
    for (const auto& layer : view.layer()->sublayers()) {
        if (auto line = std::dynamic_pointer_cast<CAShapeLayer>(layer)) {
            found.push_back(line);
        }
    }
    return found;
}

class SegmentControlTest : public test::ControlsTest {
protected:
    std::shared_ptr<Selections> selections = std::make_shared<Selections>();

    // Pinned 20 points from both sides of a 375-point root view, the control is 335 points wide,
    // the number behind the selector widths below. The delegate is set before the caller runs
    // config, so that the first selection is recorded too.
    std::shared_ptr<ZCustomSegmentControl> customControl(ZCustomSegmentControlType type) {
        auto control = std::make_shared<ZCustomSegmentControl>(type);
        control->delegate = selections;
        root->view()->addSubview(control);
        setTopConstraint(*control, *root->view(), 100);
        setSameLeadingTrailingConstraints(*control, *root->view(), 20);
        window->layoutIfNeeded();
        return control;
    }
    std::shared_ptr<ZFlatSegmentControl> flatControl() {
        auto control = std::make_shared<ZFlatSegmentControl>();
        control->delegate = selections;
        place(control, CGRect(16, 300, 343, 60));
        return control;
    }
};

TEST_F(SegmentControlTest, ConfigSelectsAndTellsTheDelegateBeforeTheSelectorMoves) {
    auto control = customControl(ZCustomSegmentControlType::light);
    control->config({"Trip score", "Lifetime"}, 1);
    ASSERT_EQ(selections->indices, std::vector<int>{1});
    // The log was still empty when the delegate heard of index 1, so the callback comes ahead of
    // the selector's animation.
    EXPECT_EQ(selections->animationsWhenTold, std::vector<std::size_t>{0});
    window->layoutIfNeeded();
    const auto& buttons = control->buttons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[1]->title(State::normal), "Lifetime");
    const auto sameWidth = myWidthConstraint(*buttons[1]);
    ASSERT_NE(sameWidth, nullptr);
    // The second button takes its width from the first, which keeps the segments equal whatever
    // their titles.
    EXPECT_EQ(sameWidth->secondItem(), buttons[0].get());
    EXPECT_EQ(buttons[0]->frame().size.width, buttons[1]->frame().size.width);
    // Each of two segments gets 335 / 2 = 167.5 points. The selector is inset by 4 on each side,
    // so it is 159.5 wide and 44 - 8 = 36 high.
    EXPECT_EQ(control->selectorView()->frame(),
              CGRect(buttons[1]->frame().origin.x + 4, 4, 335.0 / 2 - 8, 36));
    EXPECT_EQ(buttons[1]->titleColor(State::normal), ZColor::white());
    EXPECT_EQ(buttons[0]->titleColor(State::normal), ZColor::black());
    EXPECT_EQ(control->layer()->cornerRadius(), 8);
    EXPECT_EQ(control->layer()->borderWidth(), 1);
    EXPECT_EQ(control->frame().size.height, 44);
}

TEST_F(SegmentControlTest, OutOfRangeIndicesKeepOrClampTheSelectionAndNoTitlesTellNothing) {
    auto control = customControl(ZCustomSegmentControlType::dark);
    // An index out of range keeps the selection held so far, here the initial 0, and the delegate
    // is still told.
    control->config({"Car", "Bike"}, 5);
    EXPECT_EQ(control->selectedIndex(), 0);
    control->config({"Car", "Bike", "Van"}, 2);
    // The kept selection would be 2, but two titles allow 1 at most, so it is clamped to 1.
    control->config({"Car", "Bike"}, 5);
    EXPECT_EQ(control->selectedIndex(), 1);
    EXPECT_EQ(selections->indices, (std::vector<int>{0, 2, 1}));

    // Without titles the selection returns to 0 silently: the list keeps its three entries from
    // the configs above.
    control->config({});
    window->layoutIfNeeded();
    EXPECT_TRUE(control->buttons().empty());
    EXPECT_TRUE(control->stackView()->arrangedSubviews().empty());
    EXPECT_EQ(control->selectorView()->frame().size.width, 0);
    EXPECT_EQ(control->selectedIndex(), 0);
    EXPECT_EQ(selections->indices.size(), 3u);
}

TEST_F(SegmentControlTest, TapsReselectRecolourAndSlideTheSelector) {
    for (auto [type, normal] : {std::pair(ZCustomSegmentControlType::light, ZColor::black()),
                                std::pair(ZCustomSegmentControlType::dark, ZColor::phantomgrey04())}) {
        auto control = customControl(type);
        control->config({"Trip score", "Lifetime"});
        const auto& buttons = control->buttons();
        // Config and earlier passes of the loop may have left records in the shared log, so it is
        // emptied to count what the tap alone adds.
        UIView::clearAnimationLog();
        // This segment is already selected, yet the tap still runs the selector animation once and
        // reports the index again. The count is taken before further taps can add records.
        UserEvents::tap(*buttons[0]);
        const auto& log = UIView::animationLog();
        EXPECT_EQ(std::count_if(log.begin(), log.end(),
                                [](const Record& record) {
                                    return record.duration == 0.3 &&
                                           record.options == UIViewAnimationOptions::curveEaseOut;
                                }),
                  1);

        UserEvents::tap(*buttons[1]);
        UserEvents::tap(*buttons[0]);
        EXPECT_EQ(buttons[0]->titleColor(State::normal), ZColor::white());
        EXPECT_EQ(buttons[1]->titleColor(State::normal), normal);
        EXPECT_EQ(control->selectorView()->frame().origin.x, buttons[0]->frame().origin.x + 4);
        // The next pass pins its control to the same place, so this one is taken out first.
        control->removeFromSuperview();
    }
    // Each type contributes four entries: 0 from config, then 0, 1, 0 from the three taps.
    EXPECT_EQ(selections->indices, (std::vector<int>{0, 0, 1, 0, 0, 0, 1, 0}));
}

TEST_F(SegmentControlTest, LightLookSeparatesSegmentsAndAnotherConfigRebuildsEverything) {
    auto light = customControl(ZCustomSegmentControlType::light);
    light->config({"Car", "Bike", "Van"});
    auto separators = [&light] {
        int count = 0;
        for (const auto& view : light->stackView()->arrangedSubviews()) {
            count += std::dynamic_pointer_cast<ZSeparator>(view) ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(separators(), 2);
    // Holding a pointer keeps the old button alive after the rebuild, so that its missing
    // superview can be checked.
    const auto oldButton = light->buttons()[0];
    light->config({"Car", "Bike"});
    EXPECT_EQ(separators(), 1);
    EXPECT_EQ(oldButton->superview(), nullptr);
    // The selector's width is a share of the control's, one divided by the segment count, so it
    // has to follow the change from three titles to two.
    EXPECT_EQ(myWidthConstraint(*light->selectorView())->multiplier(), 0.5);
    window->layoutIfNeeded();
    EXPECT_EQ(light->selectorView()->frame().size.width, 335.0 / 2 - 8);

    auto dark = customControl(ZCustomSegmentControlType::dark);
    dark->config({"Car", "Bike", "Van"});
    // Three arranged views for three titles leave no room for separators, in contrast to the light
    // look with its two.
    EXPECT_EQ(dark->stackView()->arrangedSubviews().size(), 3u);
}

TEST_F(SegmentControlTest, SelectorStaysUnderTheSelectedSegmentThroughLayoutWithoutADelegate) {
    auto control = customControl(ZCustomSegmentControlType::light);
    control->delegate.reset();
    control->config({"Car", "Bike", "Van"}, 2);
    // Resizing after config makes the segments move, and the selector must follow in the layout
    // pass. Comparing it with the button's own frame avoids a fixed x value.
    control->setFrame(CGRect(0, 100, 375, 44));
    window->layoutIfNeeded();
    const auto& buttons = control->buttons();
    EXPECT_EQ(control->selectorView()->frame().origin.x, buttons[2]->frame().origin.x + 4);
    EXPECT_EQ(buttons[2]->titleColor(State::normal), ZColor::white());
}

TEST_F(SegmentControlTest, UnderlineLabelStylesTextAndLineAndKeepsOneLine) {
    auto tab = std::make_shared<ZUnderlineLabelView>(ZUnderlineLabelType::dotted);
    tab->setText("Alerts");
    place(tab, CGRect(20, 100, 0, 0));
    EXPECT_EQ(tab->textLabel()->attributedText()->string(), "ALERTS");
    EXPECT_EQ(tab->textLabel()->textColor(), ZColor::phantomgrey06());
    auto drawn = lines(*tab->underlineView());
    ASSERT_EQ(drawn.size(), 1u);
    // At zero width the line layer already exists but its path has no length; the later layout has
    // to give it the real width.
    EXPECT_EQ(drawn[0]->path()->boundingBox().size.width, 0);

    tab->setFrame(CGRect(20, 100, 120, 16 + 16 + 1 + 1 + 16));
    window->layoutIfNeeded();
    // 16 + 16 + 1 = 33 points lie above the line, which is 1 high and has 16 below it.
    EXPECT_EQ(tab->underlineView()->frame(), CGRect(0, 33, 120, 1));
    // Forces another layout at the same size: the line must be redrawn in place, leaving one layer
    // and not two.
    tab->setNeedsLayout();
    window->layoutIfNeeded();
    drawn = lines(*tab->underlineView());
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0]->path()->boundingBox().size.width, 120);
    EXPECT_EQ(drawn[0]->strokeColor(), ZColor::phantomgrey06().cgColor());
    EXPECT_EQ(drawn[0]->lineDashPattern(), (std::vector<CGFloat>{1, 2}));
    EXPECT_EQ(drawn[0]->lineCap(), CGLineCap::round);

    tab->setStyle(ZUnderlineLabelType::solid);
    // Read without a layout pass in between, because setStyle redraws the line at once.
    drawn = lines(*tab->underlineView());
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0]->strokeColor(), ZColor::evergreen06().cgColor());
    // A dash of 1 with a gap of 0 gives a continuous line, so both styles can share the dash
    // pattern.
    EXPECT_EQ(drawn[0]->lineDashPattern(), (std::vector<CGFloat>{1, 0}));
    EXPECT_EQ(tab->textLabel()->textColor(), ZColor::evergreen06());
}

TEST_F(SegmentControlTest, FlatStripSelectsByConfigAndTaps) {
    auto strip = flatControl();
    strip->config({"All", "Speeding", "Braking"});
    window->layoutIfNeeded();
    // This is a copy of the list, so the tabs live on after the later config replaces them, and
    // the last check can see that they were detached.
    const auto tabs = strip->labels();
    ASSERT_EQ(tabs.size(), 3u);
    EXPECT_EQ(tabs[0]->frame().size.width, tabs[2]->frame().size.width);
    EXPECT_NEAR(tabs[1]->frame().origin.x - tabs[0]->frame().origin.x - tabs[0]->frame().size.width, 24,
                1e-9);
    auto colours = [&tabs] {
        std::vector<bool> accent;
        for (const auto& tab : tabs) {
            accent.push_back(tab->textLabel()->textColor() == ZColor::evergreen06());
        }
        return accent;
    };
    EXPECT_EQ(colours(), (std::vector<bool>{true, false, false}));

    UserEvents::tap(*tabs[2]);
    EXPECT_EQ(colours(), (std::vector<bool>{false, false, true}));
    // A repeated tap is reported again, and the config with index 5 keeps and reports 2; hence
    // three entries of 2 after the initial 0.
    UserEvents::tap(*tabs[2]);
    strip->config({"All", "Speeding", "Braking"}, 5);
    EXPECT_EQ(strip->selectedIndex(), 2);
    EXPECT_EQ(selections->indices, (std::vector<int>{0, 2, 2, 2}));

    selections.reset();
    // The labels are fetched afresh because the config above replaced the tabs held in the local
    // list. Selecting must work even after the fixture has let go of its delegate.
    UserEvents::tap(*strip->labels()[1]);
    EXPECT_EQ(strip->selectedIndex(), 1);
    EXPECT_EQ(tabs[0]->superview(), nullptr);
}

TEST_F(SegmentControlTest, FlatStripWithoutTitlesTellsNothingAndClampsItsSelection) {
    auto strip = flatControl();
    strip->config({"All", "Speeding", "Braking"}, 2);
    // Index 7 does not exist, so the earlier 2 is kept and then clamped to 1, the last of two
    // tabs. The empty config that follows adds no entry to the list.
    strip->config({"All", "Speeding"}, 7);
    EXPECT_EQ(strip->selectedIndex(), 1);
    strip->config({});
    EXPECT_TRUE(strip->labels().empty());
    EXPECT_EQ(strip->selectedIndex(), 0);
    EXPECT_EQ(selections->indices, (std::vector<int>{2, 1}));
}

}  // namespace
}  // namespace vyn
