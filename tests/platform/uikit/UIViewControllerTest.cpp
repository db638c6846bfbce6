/*
 * Checks the order in which view controllers hear about loading, appearing and changing parents,
 * across windows, navigation stacks, modal presentations, child containment and alerts. Recording
 * controllers write their callbacks, prefixed with their names, to one shared log, so the order
 * between controllers can be read from a single list. A transition has two halves: the "will"
 * calls run inside the push, pop, present or dismiss, and the "did" calls follow once the clock
 * has moved by its duration, or at once when it is not animated.
 */
#include <gmock/gmock.h>

#include "RecordingController.hpp"
#include "UIKitTest.hpp"
#include "uikit/UIAlertController.hpp"
#include "uikit/UINavigationController.hpp"
#include "uikit/UIWindow.hpp"
#include "uikit/UserEvents.hpp"

namespace vyn {
namespace {

using test::RecordingController;
using testing::ElementsAre;
using Style = UIViewController::ModalPresentationStyle;

class UIViewControllerTest : public test::UIKitTest {
protected:
    // Controllers made here are handed the same log, which is what makes their calls comparable in
    // order.
    std::shared_ptr<RecordingController> controller(const std::string& name) {
        return std::make_shared<RecordingController>(name, log);
    }
    // Shows `root` in a visible window and forgets the calls that took.
    void show(const std::shared_ptr<UIViewController>& root) {
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        // Emptied in place, since the controllers were handed this very vector.
        log->clear();
    }

    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>();
};

// Creating the controller loads nothing. The first view() call loads the view at the size of the
// screen, and the second logs nothing more. The view's next responder is its controller, so events
// it does not handle go there.
TEST_F(UIViewControllerTest, ViewLoadsOnFirstUseOnly) {
    auto a = controller("A");
    EXPECT_FALSE(a->isViewLoaded());
    EXPECT_TRUE(log->empty());
    const auto& view = a->view();
    EXPECT_EQ(view->frame(), UIScreen::main().bounds());
    a->view();
    EXPECT_THAT(*log, ElementsAre("A.viewDidLoad"));
    EXPECT_EQ(view->next(), a.get());
}

TEST_F(UIViewControllerTest, RootAppearsWhenTheWindowBecomesVisible) {
    auto a = controller("A");
    // Setting the root loads its view, but the appearance calls wait until the window is visible.
    window->setRootViewController(a);
    EXPECT_THAT(*log, ElementsAre("A.viewDidLoad"));
    window->makeKeyAndVisible();
    EXPECT_THAT(*log, ElementsAre("A.viewDidLoad", "A.viewWillAppear", "A.viewDidAppear"));
    EXPECT_TRUE(window->isKeyWindow());
    EXPECT_EQ(UIApplication::shared().keyWindow(), window);
    EXPECT_EQ(a->view()->window(), window.get());
}

TEST_F(UIViewControllerTest, PushAndPopCallTheAppearanceCallbacksInPlatformOrder) {
    auto a = controller("A"), b = controller("B");
    auto navigation = std::make_shared<UINavigationController>(a);
    show(navigation);

    // An animated push changes the stack and the parent link at once. The new screen loads its
    // view before the old one hears that it will disappear.
    navigation->pushViewController(b, true);
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
    EXPECT_EQ(b->navigationController(), navigation.get());
    EXPECT_THAT(
        *log, ElementsAre("B.willMoveToParent", "B.viewDidLoad", "A.viewWillDisappear", "B.viewWillAppear"));
    log->clear();
    advance(UIViewController::navigationTransitionDuration);
    EXPECT_THAT(*log, ElementsAre("A.viewDidDisappear", "B.viewDidAppear", "B.didMoveToParent"));
    // The covered screen stays in the stack, but its view leaves the hierarchy when the transition
    // ends.
    EXPECT_EQ(a->view()->superview(), nullptr);
    EXPECT_EQ(b->view()->window(), window.get());

    log->clear();
    // The stack shrinks straight away, while the popped controller keeps its parent link and its
    // view until the clock has moved.
    auto popped = navigation->popViewController(true);
    EXPECT_EQ(popped, b);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    // The leaving screen still sees its navigation controller until the transition is over.
    EXPECT_EQ(b->navigationController(), navigation.get());
    EXPECT_THAT(*log, ElementsAre("B.willMoveToNoParent", "B.viewWillDisappear", "A.viewWillAppear"));
    log->clear();
    advance(UIViewController::navigationTransitionDuration);
    EXPECT_THAT(*log, ElementsAre("B.viewDidDisappear", "A.viewDidAppear", "B.didMoveToNoParent"));
    EXPECT_EQ(b->navigationController(), nullptr);
    EXPECT_EQ(b->view()->superview(), nullptr);
}

// Checks that the stack, its transitions and the view tree keep no strong reference to a popped
// screen; a leftover one would leak the screen and its views.
TEST_F(UIViewControllerTest, APushedThenPoppedScreenIsDestroyed) {
    auto navigation = std::make_shared<UINavigationController>(controller("root"));
    show(navigation);
    std::weak_ptr<UIViewController> weak;
    {
        // The inner scope drops the test's own pointer, so after it the navigation controller's
        // side is what keeps the screen alive.
        auto screen = controller("screen");
        // A screen that holds itself weakly in its own view's callbacks, as screens do.
        auto button = std::make_shared<UIView>();
        screen->view()->addSubview(button);
        weak = screen;
        navigation->pushViewController(screen, true);
    }
    advance(1);
    ASSERT_FALSE(weak.expired());
    // The returned pointer is discarded here; holding on to it would keep the screen alive and
    // fail the check below.
    navigation->popViewController(true);
    advance(1);
    EXPECT_TRUE(weak.expired());
}

// B sits in the middle and was not on screen, so it hears that it leaves its parent but gets no
// appearance calls. The popped controllers come back from the bottom up, B before C.
TEST_F(UIViewControllerTest, PopToRootTellsOnlyTheTopAndTheRootAboutAppearance) {
    auto a = controller("A"), b = controller("B"), c = controller("C");
    auto navigation = std::make_shared<UINavigationController>(a);
    show(navigation);
    // Pushes without animation finish before they return, so C goes onto a settled stack without
    // moving the clock.
    navigation->pushViewController(b, false);
    navigation->pushViewController(c, false);
    log->clear();
    auto popped = navigation->popToRootViewController(false);
    EXPECT_THAT(popped, ElementsAre(b, c));
    EXPECT_THAT(navigation->viewControllers(), ElementsAre(a));
    EXPECT_THAT(*log, ElementsAre("B.willMoveToNoParent", "C.willMoveToNoParent", "C.viewWillDisappear",
                                  "A.viewWillAppear", "C.viewDidDisappear", "A.viewDidAppear",
                                  "B.didMoveToNoParent", "C.didMoveToNoParent"));
    // The root cannot be popped; the call returns null and the stack stays as it is.
    EXPECT_EQ(navigation->popViewController(false), nullptr);
}

TEST_F(UIViewControllerTest, InteractivePopTellsTheGestureTargetsThenPops) {
    auto a = controller("A"), b = controller("B");
    auto navigation = std::make_shared<UINavigationController>(a);
    show(navigation);
    // With just the root in the stack there is nothing to go back to, so the gesture is refused.
    EXPECT_FALSE(navigation->performInteractivePop());
    navigation->pushViewController(b, false);
    std::vector<UIGestureRecognizer::State> states;
    navigation->interactivePopGestureRecognizer()->addAction(
        [&](UIGestureRecognizer& gesture) { states.push_back(gesture.state()); });
    // Targets hear began and ended within this call, with no changed state in between; the clock
    // is then moved to let the pop finish.
    EXPECT_TRUE(navigation->performInteractivePop());
    EXPECT_THAT(states, ElementsAre(UIGestureRecognizer::State::began, UIGestureRecognizer::State::ended));
    advance(1);
    EXPECT_THAT(navigation->viewControllers(), ElementsAre(a));
}

TEST_F(UIViewControllerTest, FullScreenPresentationHidesThePresenterUntilDismissed) {
    auto a = controller("A"), b = controller("B");
    show(a);
    b->setModalPresentationStyle(Style::fullScreen);
    bool presented = false;
    // With an animated presentation both links are set at once, but the completion waits for the
    // transition's end. Full screen also takes the presenter's view out of the window by then.
    a->present(b, true, [&] { presented = true; });
    EXPECT_EQ(a->presentedViewController(), b);
    EXPECT_EQ(b->presentingViewController(), a.get());
    EXPECT_TRUE(b->isBeingPresented());
    EXPECT_THAT(*log, ElementsAre("B.viewDidLoad", "A.viewWillDisappear", "B.viewWillAppear"));
    advance(UIViewController::modalTransitionDuration);
    EXPECT_TRUE(presented);
    EXPECT_EQ(a->view()->window(), nullptr);
    EXPECT_EQ(b->view()->window(), window.get());

    log->clear();
    bool dismissed = false;
    // Called on the presented controller itself, and without animation everything is done when it
    // returns. The presenter hears its "will" call first here, as it did on presentation, and its
    // "did" call last.
    b->dismiss(false, [&] { dismissed = true; });
    EXPECT_TRUE(dismissed);
    EXPECT_THAT(*log, ElementsAre("A.viewWillAppear", "B.viewWillDisappear", "B.viewDidDisappear",
                                  "A.viewDidAppear"));
    EXPECT_EQ(a->presentedViewController(), nullptr);
    EXPECT_EQ(a->view()->window(), window.get());
    EXPECT_EQ(b->view()->superview(), nullptr);
}

// The presenter's view is not covered for good in this style, so A gets no appearance calls on the
// way in or out.
TEST_F(UIViewControllerTest, OverFullScreenLeavesThePresenterOnScreen) {
    auto a = controller("A"), b = controller("B");
    show(a);
    b->setModalPresentationStyle(Style::overFullScreen);
    a->present(b, false);
    b->dismiss(false);
    EXPECT_THAT(*log, ElementsAre("B.viewDidLoad", "B.viewWillAppear", "B.viewDidAppear",
                                  "B.viewWillDisappear", "B.viewDidDisappear"));
}

// Only the navigation controller is presented. The screens in its stack find the presenter through
// it, including one pushed after the presentation.
TEST_F(UIViewControllerTest, ScreensInsideAPresentedNavigationControllerSeeItsPresenter) {
    auto host = controller("host");
    show(host);
    auto first = controller("first"), second = controller("second");
    auto navigation = std::make_shared<UINavigationController>(first);
    host->present(navigation, false);
    navigation->pushViewController(second, false);
    EXPECT_EQ(first->presentingViewController(), host.get());
    EXPECT_EQ(second->presentingViewController(), host.get());
    EXPECT_EQ(host->presentedViewController(), navigation);

    // A second presentation on a busy context is refused, completion and all.
    bool ran = false;
    host->present(controller("other"), false, [&] { ran = true; });
    EXPECT_FALSE(ran);

    // Dismissing from a pushed screen dismisses the whole presented stack.
    second->dismiss(false);
    // The host is free again, and the pushed screen loses its presenter together with the stack it
    // is in.
    EXPECT_EQ(host->presentedViewController(), nullptr);
    EXPECT_EQ(second->presentingViewController(), nullptr);
}

// The completion runs inside the call even though animation was asked for, so code that continues
// from it is not left hanging when there is nothing to dismiss.
TEST_F(UIViewControllerTest, DismissWithNothingPresentedRunsTheCompletionAtOnce) {
    auto a = controller("A");
    bool ran = false;
    a->dismiss(true, [&] { ran = true; });
    EXPECT_TRUE(ran);
}

// Containment splits the calls between the two sides. addChild sends willMove itself and leaves
// didMove to the caller, once the view is in place; on removal the caller sends willMove(nullptr)
// and removeFromParent sends the didMove.
TEST_F(UIViewControllerTest, ChildContainmentCallsWillAndDidMove) {
    auto parent = controller("P"), child = controller("C");
    show(parent);
    parent->addChild(child);
    // view() loads the child's view here. The parent is already on screen, so adding the view
    // brings both appearance calls at once.
    parent->view()->addSubview(child->view());
    child->didMove(parent.get());
    EXPECT_THAT(*log, ElementsAre("C.willMoveToParent", "C.viewDidLoad", "C.viewWillAppear",
                                  "C.viewDidAppear", "C.didMoveToParent"));
    EXPECT_EQ(child->parent(), parent.get());
    log->clear();
    child->willMove(nullptr);
    child->view()->removeFromSuperview();
    child->removeFromParent();
    EXPECT_THAT(*log, ElementsAre("C.willMoveToNoParent", "C.viewWillDisappear", "C.viewDidDisappear",
                                  "C.didMoveToNoParent"));
    EXPECT_TRUE(parent->children().empty());
}

// Slides the presented view in with an animation of its own and completes from its completion.
class SlideAnimator : public UIViewControllerAnimatedTransitioning {
public:
    double transitionDuration(UIViewControllerContextTransitioning*) override { return 0.3; }
    void animateTransition(UIViewControllerContextTransitioning& context) override {
        UIView* to = context.view(UIViewControllerContextTransitioning::Key::to);
        // Tells a presentation from a dismissal: on the way back the arriving controller is not
        // being presented, so its view is neither added nor resized.
        if (to != nullptr &&
            context.viewController(UIViewControllerContextTransitioning::Key::to)->isBeingPresented()) {
            // addSubview takes a shared pointer, which is recovered from the raw one; the view
            // must already be owned by a shared_ptr.
            context.containerView().addSubview(std::static_pointer_cast<UIView>(to->shared_from_this()));
            to->setFrame(
                context.finalFrame(*context.viewController(UIViewControllerContextTransitioning::Key::to)));
        }
        // Nothing is animated, but the completion still comes after 0.3 seconds. The context is
        // captured by reference, so it has to live until completeTransition, the call that ends
        // the transition.
        UIView::animate(
            0.3, [] {}, [&context](bool) { context.completeTransition(true); });
    }
};

class SlideDelegate : public UIViewControllerTransitioningDelegate {
public:
    std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForPresented(
        UIViewController&, UIViewController&, UIViewController&) override {
        ++presentations;
        // A new animator for each transition, so none carries state over; the counters show how
        // often the delegate was asked.
        return std::make_shared<SlideAnimator>();
    }
    std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForDismissed(
        UIViewController&) override {
        ++dismissals;
        return std::make_shared<SlideAnimator>();
    }
    int presentations = 0;
    int dismissals = 0;
};

TEST_F(UIViewControllerTest, TransitioningDelegateAnimatesAndCompletesThePresentation) {
    auto a = controller("A"), b = controller("B");
    show(a);
    auto delegate = std::make_shared<SlideDelegate>();
    b->setModalPresentationStyle(Style::custom);
    b->setTransitioningDelegate(delegate);
    bool presented = false;
    a->present(b, true, [&] { presented = true; });
    EXPECT_EQ(delegate->presentations, 1);
    // The animator has already run inside present, and the container it added the view to is the
    // window.
    EXPECT_EQ(b->view()->superview(), window.get());
    // The animator's time decides: at 0.29 seconds the presentation is still open, and at 0.30 its
    // completion runs.
    advance(0.29);
    EXPECT_FALSE(presented);
    advance(0.01);
    EXPECT_TRUE(presented);
    bool dismissed = false;
    // Dismissing from the presenter removes what it presents, and the presented controller's
    // delegate supplies the animator.
    a->dismiss(true, [&] { dismissed = true; });
    advance(0.3);
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(delegate->dismissals, 1);
    EXPECT_EQ(b->view()->superview(), nullptr);
}

TEST_F(UIViewControllerTest, ChoosingAnAlertActionDismissesTheAlertThenRunsTheHandler) {
    auto a = controller("A");
    show(a);
    auto alert = std::make_shared<UIAlertController>("Title", "Message", UIAlertController::Style::alert);
    // Starts as true so that the check fails if the handler does not run, as well as if it runs
    // while the alert is still up.
    bool presentedWhenHandled = true;
    alert->addAction(
        std::make_shared<UIAlertAction>("OK", UIAlertAction::Style::cancel, [&](UIAlertAction& action) {
            presentedWhenHandled = a->presentedViewController() != nullptr;
            EXPECT_EQ(action.title(), "OK");
        }));
    a->present(alert, false);
    EXPECT_THAT(*log, ElementsAre());  // the presenter stays on screen under an alert
    // Actions are matched by title: this one has the cancel style but is called "OK", so "Cancel"
    // finds nothing and the alert stays.
    EXPECT_FALSE(UserEvents::chooseAlertAction(*alert, "Cancel"));
    EXPECT_TRUE(UserEvents::chooseAlertAction(*alert, "OK"));
    EXPECT_FALSE(presentedWhenHandled);
    EXPECT_EQ(alert->message(), "Message");
}

}  // namespace
}  // namespace vyn
