/*
 * Drives controls with simulated touches or direct sendActions calls and checks which callbacks
 * ran and what state was left behind. Callbacks are closures that write to local logs and
 * counters, or member functions of a Counter registered as a target. The callback tests register
 * first, fire an event, then compare the whole log or count, so an extra call fails as surely as a
 * missing one. The remaining tests read back state that one property derives from another, such as
 * a button's title, a progress bar's fill or a spinner's visibility.
 */
#include <gmock/gmock.h>

#include "UIKitTest.hpp"
#include "uikit/UIActivityIndicatorView.hpp"
#include "uikit/UIButton.hpp"
#include "uikit/UIPageControl.hpp"
#include "uikit/UIProgressView.hpp"
#include "uikit/UISlider.hpp"
#include "uikit/UISwitch.hpp"
#include "uikit/UserEvents.hpp"

namespace vyn {
namespace {

using testing::ElementsAre;
using Event = UIControl::Event;
using State = UIControl::State;

class UIControlTest : public test::UIKitTest {};

// A target that counts the actions it receives.
class Counter : public NSObject {
public:
    void tapped() { ++taps; }
    // Keeps the sender so that a test can check which button the action was called with, not just
    // that it was called.
    void tappedBy(UIButton* sender) { senders.push_back(sender); }
    int taps = 0;
    std::vector<UIButton*> senders;
};

// The target is registered between the two "up" closures, but it writes to its own list. The log
// therefore proves the order of the closures, and the list proves that the target got exactly one
// call.
TEST_F(UIControlTest, TapOnAButtonSendsTouchDownAndTouchUpInsideToItsTargetsInOrder) {
    auto button = std::make_shared<UIButton>(CGRect(0, 0, 100, 44));
    std::vector<std::string> log;
    button->addAction([&](UIControl&) { log.push_back("down"); }, Event::touchDown);
    button->addAction([&](UIControl&) { log.push_back("up 1"); }, Event::touchUpInside);
    auto counter = std::make_shared<Counter>();
    button->addTarget(counter.get(), &Counter::tappedBy, Event::touchUpInside);
    button->addAction([&](UIControl&) { log.push_back("up 2"); }, Event::touchUpInside);

    EXPECT_EQ(UserEvents::tap(*button), button.get());
    EXPECT_THAT(log, ElementsAre("down", "up 1", "up 2"));
    EXPECT_THAT(counter->senders, ElementsAre(button.get()));
    // The touch is over by now, so no highlight may stay behind.
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(UIControlTest, DisabledControlsSendNothingAndRemovedTargetsHearNothing) {
    auto button = std::make_shared<UIButton>(CGRect(0, 0, 100, 44));
    auto counter = std::make_shared<Counter>();
    button->addTarget(counter.get(), &Counter::tapped, Event::touchUpInside);
    // Both routes must stay silent while the button is disabled: the simulated tap and the direct
    // sendActions call. The registration itself survives, as the single count after re-enabling
    // shows.
    button->setEnabled(false);
    UserEvents::tap(*button);
    button->sendActions(Event::touchUpInside);
    EXPECT_EQ(counter->taps, 0);
    button->setEnabled(true);
    button->sendActions(Event::touchUpInside);
    EXPECT_EQ(counter->taps, 1);
    EXPECT_THAT(button->allTargets(), ElementsAre(counter.get()));
    // Removing the target's one registration also takes it out of allTargets.
    button->removeTarget(counter.get(), Event::touchUpInside);
    button->sendActions(Event::touchUpInside);
    EXPECT_EQ(counter->taps, 1);
    EXPECT_TRUE(button->allTargets().empty());
}

class DerivedCounter : public Counter {};

// &Counter::tapped is a void (Counter::*)() while the target is a DerivedCounter*, so addTarget
// has to accept two different classes. Writing &DerivedCounter::tapped would not help, since C++
// gives an inherited member the base class's pointer type.
TEST_F(UIControlTest, AnActionMayBeAMemberOfTheTargetsBaseClass) {
    auto button = std::make_shared<UIButton>(CGRect(0, 0, 10, 10));
    auto counter = std::make_shared<DerivedCounter>();
    button->addTarget(counter.get(), &Counter::tapped, Event::touchUpInside);
    button->sendActions(Event::touchUpInside);
    EXPECT_EQ(counter->taps, 1);
}

TEST_F(UIControlTest, ATargetThatDiedIsSkippedNotCalled) {
    auto button = std::make_shared<UIButton>(CGRect(0, 0, 10, 10));
    auto counter = std::make_shared<Counter>();
    button->addTarget(counter.get(), &Counter::tapped, Event::touchUpInside);
    // This drops the test's owning pointer. The button was handed a raw pointer, so it must
    // neither keep the target alive nor call through that pointer blindly.
    counter.reset();
    button->sendActions(Event::touchUpInside);  // Would crash (a sanitizer error) if called.
    SUCCEED();
}

TEST_F(UIControlTest, ButtonShowsPerStateValuesFallingBackToNormal) {
    auto button = std::make_shared<UIButton>();
    button->setTitle("Go", State::normal);
    button->setTitle("Chosen", State::selected);
    button->setTitleColor(UIColor::red(), State::normal);
    auto image = std::make_shared<UIImage>();
    button->setImage(image, State::normal);

    EXPECT_EQ(button->currentTitle(), "Go");
    EXPECT_EQ(button->titleLabel().text(), "Go");
    button->setHighlighted(true);
    // Nothing was set for the highlighted state, so the normal title stays.
    EXPECT_EQ(button->currentTitle(), "Go");
    button->setSelected(true);
    EXPECT_EQ(button->currentTitle(), "Chosen");  // selected + highlighted falls back to selected
    EXPECT_EQ(button->titleLabel().text(), "Chosen");
    EXPECT_EQ(button->currentTitleColor(), UIColor::red());
    EXPECT_EQ(button->currentImage(), image);
    // Asking for a state by name falls back to normal too, whatever state the button is in at the
    // moment.
    EXPECT_EQ(button->title(State::disabled), "Go");

    button->setSelected(false);
    // "Chosen" is still stored for the selected state, but the button is no longer selected, so
    // there is no title to fall back to and the label hides.
    button->setTitle(std::nullopt, State::normal);
    EXPECT_FALSE(button->currentTitle());
    EXPECT_TRUE(button->titleLabel().isHidden());
    // The label and the image view are subviews of the button.
    EXPECT_EQ(button->titleLabel().superview(), button.get());
    EXPECT_EQ(button->imageView().superview(), button.get());
}

TEST_F(UIControlTest, AttributedTitleWinsOverThePlainOne) {
    auto button = std::make_shared<UIButton>();
    button->setTitle("plain", State::normal);
    button->setAttributedTitle(NSAttributedString("styled"), State::normal);
    EXPECT_EQ(button->titleLabel().text(), "styled");
}

TEST_F(UIControlTest, SwitchTogglesSliderClampsAndPageControlSteps) {
    auto toggle = std::make_shared<UISwitch>();
    int changes = 0;
    toggle->addAction([&](UIControl&) { ++changes; }, Event::valueChanged);
    UserEvents::tap(*toggle);
    EXPECT_TRUE(toggle->isOn());
    // Setting the value from code sends no valueChanged, so the count stays at the one change made
    // by the tap.
    toggle->setOn(false);
    EXPECT_EQ(changes, 1);

    auto slider = std::make_shared<UISlider>();
    slider->setMaximumValue(10);
    slider->addAction([&](UIControl&) { ++changes; }, Event::valueChanged);
    // 25 is beyond the maximum of 10, so the value ends at 10 and the move counts as one change.
    UserEvents::slide(*slider, 25);
    EXPECT_EQ(slider->value(), 10);
    EXPECT_EQ(changes, 2);

    auto dots = std::make_shared<UIPageControl>(CGRect(0, 0, 100, 26));
    dots->setNumberOfPages(3);
    dots->addAction([&](UIControl&) { ++changes; }, Event::valueChanged);
    // The control is 100 wide: a tap at x 90 steps forward and one at x 10 steps back. The pages
    // go 0, 1, 2, 2, 1, which makes three changes on top of the two counted before.
    UserEvents::tap(*dots, CGPoint{90, 10});
    UserEvents::tap(*dots, CGPoint{90, 10});
    UserEvents::tap(*dots, CGPoint{90, 10});  // already on the last page: no change
    EXPECT_EQ(dots->currentPage(), 2);
    UserEvents::tap(*dots, CGPoint{10, 10});
    EXPECT_EQ(dots->currentPage(), 1);
    EXPECT_EQ(changes, 5);
}

TEST_F(UIControlTest, ProgressViewHasATrackAndAFillThatFollowsTheProgress) {
    auto bar = std::make_shared<UIProgressView>(UIProgressView::Style::bar);
    // No frame was given, so this height comes from the bar style.
    EXPECT_EQ(bar->bounds().size.height, 2.5);
    ASSERT_EQ(bar->subviews().size(), 2u);
    bar->setFrame(CGRect(0, 0, 200, 4));
    bar->setProgress(0.5f, true);
    // The fill is the second subview and gets its width in layout: 0.5 of 200 is 100. The animated
    // flag does not delay that frame, since no virtual time has passed.
    bar->layoutIfNeeded();
    EXPECT_EQ(bar->subviews()[1]->frame().size.width, 100);
    // Progress is clamped to 1.
    bar->setProgress(7);
    EXPECT_EQ(bar->progress(), 1);
}

TEST_F(UIControlTest, ActivityIndicatorHidesWhenStopped) {
    UIActivityIndicatorView spinner;
    EXPECT_TRUE(spinner.isHidden());
    spinner.startAnimating();
    EXPECT_FALSE(spinner.isHidden());
    spinner.stopAnimating();
    EXPECT_TRUE(spinner.isHidden());
    // The spinner is already stopped, so turning the flag off has to reveal it at once rather than
    // at the next start or stop.
    spinner.setHidesWhenStopped(false);
    EXPECT_FALSE(spinner.isHidden());
}

}  // namespace
}  // namespace vyn
