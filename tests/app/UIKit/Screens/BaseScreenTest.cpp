/*
 * Drives base screens through a real navigation controller and window, checking bar visibility,
 * status bar style, the back gesture, push and pop, presentation and child controllers. Small
 * subclasses record the hooks that would otherwise leave no trace. Transitions take simulated
 * time, so a test starts one, advances the clock and then inspects the stack; a check placed
 * before the advance is deliberate and pins what happens at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ScreenTest.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/ViewController/UIViewControllerExtensions.hpp"
#include "UIKit/ViewController/ZBaseViewController.hpp"
#include "uikit/UINavigationController.hpp"
#include "uikit/UIWindow.hpp"
#include "uikit/UserEvents.hpp"

namespace vyn {
namespace {

class CountingScreen : public ZBaseViewController {
public:
    // Does not call the base implementation, so an event here is counted and has no other effect.
    void triggerBackActionEvent() override { ++backEvents; }
    int backEvents = 0;
};

// Records when it is told that it moved to a parent.
class RecordingChild : public UIViewController {
public:
    // The list is borrowed, not copied: it has to outlive each move of this child to a parent.
    explicit RecordingChild(std::vector<std::string>& order) : order_(order) {}
    void didMove(UIViewController* parent) override {
        UIViewController::didMove(parent);
        // UIKit passes null when a child is removed; skipping that case keeps the list to
        // arrivals.
        if (parent != nullptr) {
            order_.push_back("didMove");
        }
    }

private:
    std::vector<std::string>& order_;
};

class BaseScreen : public test::ScreenTest {};

TEST_F(BaseScreen, HidesThePlatformBarWhileShownAndGivesItBackWhenLeft) {
    auto host = std::make_shared<UIViewController>();
    showInNavigation(host);
    EXPECT_FALSE(navigation->isNavigationBarHidden());

    auto screen = std::make_shared<CountingScreen>();
    // Asked before the screen has appeared, so this is the starting value and not one sampled from
    // the white background.
    EXPECT_EQ(screen->preferredStatusBarStyle(), UIStatusBarStyle::lightContent)
        << "before the first appearance";
    pushVC(*host, screen);
    advance(1);
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    EXPECT_EQ(screen->view()->backgroundColor(), ZColor::white());
    EXPECT_EQ(screen->preferredStatusBarStyle(), UIStatusBarStyle::defaultStyle)
        << "white under the status bar";

    screen->view()->setBackgroundColor(ZColor::black());
    // Requests the layout pass in which the style is recomputed from the new black background; the
    // short advance then lets that pass run.
    screen->view()->setNeedsLayout();
    advance(0.1);
    EXPECT_EQ(screen->preferredStatusBarStyle(), UIStatusBarStyle::lightContent) << "recomputed on layout";

    // The hook is called directly instead of popping, and the bar is checked without advancing the
    // clock, so a bar that came back only at the end of an animation would fail here.
    screen->viewWillDisappear(true);
    EXPECT_FALSE(navigation->isNavigationBarHidden()) << "shown at once, whatever the animated flag";
}

TEST_F(BaseScreen, EndedPopGestureCallsTheBackHookAndOtherStatesDoNot) {
    auto root = std::make_shared<CountingScreen>();
    showInNavigation(root);
    auto screen = std::make_shared<CountingScreen>();
    pushVC(*root, screen);
    advance(1);

    auto& gesture = *navigation->interactivePopGestureRecognizer();
    // Sets the states by hand to play a swipe that starts and is abandoned. The reset then clears
    // the recogniser so that the full swipe below begins afresh.
    gesture.setState(UIGestureRecognizer::State::began);
    gesture.setState(UIGestureRecognizer::State::cancelled);
    gesture.reset();
    EXPECT_EQ(screen->backEvents, 0);

    ASSERT_TRUE(UserEvents::swipeBack(*navigation));
    advance(1);
    // Every base screen that loaded in this stack listens to the one shared gesture.
    EXPECT_EQ(screen->backEvents, 1);
    // The root counts the same swipe although it was not the screen being left, so a back hook
    // cannot assume that its own screen is the one going away.
    EXPECT_EQ(root->backEvents, 1);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(BaseScreen, ScreenOutsideANavigationControllerSamplesItsOwnView) {
    auto screen = std::make_shared<CountingScreen>();
    // As the window's root the screen has no navigation controller to sample through, yet its
    // white background still has to yield the dark-text default style.
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    advance(1);
    EXPECT_EQ(screen->preferredStatusBarStyle(), UIStatusBarStyle::defaultStyle);
    // This controller has no background set, so the sampled pixel is read as black and the light
    // style is chosen.
    EXPECT_EQ(statusBarStyleFromViewPixel(*std::make_shared<UIViewController>()),
              UIStatusBarStyle::lightContent)
        << "an unpainted pixel reads as black";
}

TEST_F(BaseScreen, PushPopAndBackOrDismissMoveOneScreenOrToTheRoot) {
    auto root = std::make_shared<CountingScreen>();
    showInNavigation(root);
    auto second = std::make_shared<CountingScreen>();
    auto third = std::make_shared<CountingScreen>();
    pushVC(*root, second);
    // Pushed without animation right after an animated push, so the stack has to reach three
    // screens even though no time passes between the two calls.
    pushVC(*second, third, false);
    advance(1);
    ASSERT_EQ(navigation->viewControllers().size(), 3u);

    // Takes off one screen, from three to two, which leaves the second on top. The third is then
    // pushed again for the next check.
    handleBackOrDismiss(*third);
    advance(1);
    EXPECT_EQ(navigation->topViewController(), second.get());
    pushVC(*second, third);
    advance(1);
    // With true the pop goes to the root, so the stack drops from three screens to one instead of
    // two.
    popVC(*third, true);
    advance(1);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);

    auto loose = std::make_shared<UIViewController>();
    // A controller outside a navigation stack makes both calls do nothing; neither may reach the
    // stack that is still on screen.
    pushVC(*loose, second);
    popVC(*loose);
    EXPECT_EQ(navigation->viewControllers().size(), 1u) << "nothing without a navigation controller";
}

TEST_F(BaseScreen, IsPresentedOnlyForTheRootOfAPresentedStackOrALoosePresentedScreen) {
    auto host = std::make_shared<CountingScreen>();
    showInNavigation(host);
    auto pushed = std::make_shared<CountingScreen>();
    pushVC(*host, pushed);
    advance(1);
    // Being pushed in a stack that was not itself presented does not count as presented.
    EXPECT_FALSE(isPresented(*pushed));

    auto presentedRoot = std::make_shared<CountingScreen>();
    auto presentedStack = presentNavigationVC(*pushed, presentedRoot);
    advance(1);
    auto second = std::make_shared<CountingScreen>();
    pushVC(*presentedRoot, second);
    advance(1);
    EXPECT_TRUE(isPresented(*presentedRoot));
    // It sits in the presented stack but is not its root, so going back from it must pop. Only
    // from the root does the same call dismiss the whole stack.
    EXPECT_FALSE(isPresented(*second));

    handleBackOrDismiss(*second);
    advance(1);
    EXPECT_EQ(presentedStack->viewControllers().size(), 1u) << "popped, not dismissed";
    handleBackOrDismiss(*presentedRoot);
    advance(1);
    EXPECT_EQ(pushed->presentedViewController(), nullptr);

    auto loose = std::make_shared<CountingScreen>();
    presentViewController(*pushed, loose);
    advance(1);
    EXPECT_TRUE(isPresented(*loose));
    // Without this a screen that is not presented full screen would leave the status bar style to
    // the controller beneath it.
    EXPECT_TRUE(loose->modalPresentationCapturesStatusBarAppearance());
}

TEST_F(BaseScreen, PresentingOverAPresentedScreenDismissesItFirst) {
    auto host = std::make_shared<CountingScreen>();
    showInNavigation(host);
    auto first = std::make_shared<CountingScreen>();
    presentViewController(*host, first, UIViewController::ModalPresentationStyle::overFullScreen);
    // Checked before the clock moves: with nothing to dismiss, there is no reason to wait.
    EXPECT_EQ(host->presentedViewController(), first) << "a fresh presentation happens at once";
    EXPECT_EQ(first->modalPresentationStyle(), UIViewController::ModalPresentationStyle::overFullScreen);
    advance(1);

    auto second = std::make_shared<CountingScreen>();
    bool completed = false;
    presentViewController(*host, second, UIViewController::ModalPresentationStyle::fullScreen, false,
                          [&] { completed = true; });
    // The second screen cannot be presented while the first is still up, so right after the call
    // the host still reports the first, even though animation is off.
    EXPECT_EQ(host->presentedViewController(), first) << "the dismissal runs first";
    advance(1);
    EXPECT_EQ(host->presentedViewController(), second);
    EXPECT_TRUE(completed);
}

TEST_F(BaseScreen, ChildSlidesUpAndIsToldAfterTheSpringBeforeTheCompletion) {
    auto parent = std::make_shared<CountingScreen>();
    showInNavigation(parent);
    std::vector<std::string> order;
    auto child = std::make_shared<RecordingChild>(order);
    // The starting frame is distinctive, so the check after the slide begins can tell that y = 100
    // was restored as the resting position.
    child->view()->setFrame(CGRect(0, 100, 375, 200));
    // The explicit type argument makes the completion receive the child as its own class, not as a
    // plain controller.
    auto returned = add<RecordingChild>(*parent, child, [&](std::shared_ptr<RecordingChild> done) {
        order.push_back(done == child ? "completion" : "other");
    });
    EXPECT_EQ(returned, child);
    EXPECT_TRUE(order.empty()) << "returned before the slide ends";
    EXPECT_EQ(parent->view()->subviews().back(), child->view());
    ASSERT_FALSE(UIView::animationLog().empty());
    const auto& spring = UIView::animationLog().back();
    EXPECT_EQ(spring.kind, UIView::AnimationRecord::Kind::spring);
    EXPECT_DOUBLE_EQ(spring.duration, 1.0);
    EXPECT_DOUBLE_EQ(spring.delay, 0.1);
    // The frame holds its final value as soon as the animation starts; only the picture on screen
    // still moves.
    EXPECT_DOUBLE_EQ(child->view()->frame().origin.y, 100) << "back where it started";
    // The spring ends after 0.1 s of delay and 1.0 s of movement, so 1.2 s is just past the end at
    // 1.1 s.
    advance(1.2);
    EXPECT_EQ(order, (std::vector<std::string>{"didMove", "completion"}));

    // A null completion is accepted, and the child counts as added without waiting for its slide.
    add<UIViewController>(*parent, std::make_shared<UIViewController>(), nullptr);
    ASSERT_EQ(parent->children().size(), 2u);
    removeAllChildVC(*parent);
    EXPECT_TRUE(parent->children().empty());
    // Removal must take the child's view out of the hierarchy too, not just the controller out of
    // the list.
    EXPECT_EQ(child->view()->superview(), nullptr);
}

}  // namespace
}  // namespace vyn
