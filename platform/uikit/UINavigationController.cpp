/*
 * Keeps a stack of child controllers, the last one on top, and shows the top one's view beneath a
 * navigation bar. Push, pop and setViewControllers only build the wanted stack; replaceStack
 * compares it with the current children, changes membership at once, and leaves the closing view
 * and appearance work to a finish step that runs immediately or after the transition time. The
 * container view calls layoutContainer in its layout pass to place the bar and the top view. The
 * children list is the only record of the stack, so its order matters.
 */
#include "uikit/UINavigationController.hpp"

#include <algorithm>
#include <chrono>

#include "dispatch/DispatchQueue.hpp"
#include "log/Logger.hpp"
#include "uikit/UIScreen.hpp"

namespace vyn {

namespace {

// The navigation controller's own view: lays out the bar and the top view whenever it is laid out.
class NavigationContainerView final : public UIView {
public:
    NavigationContainerView(const CGRect& frame, UINavigationController& owner)
        : UIView(frame), owner_(owner) {}
    void layoutSubviews() override { owner_.layoutContainer(); }

private:
    // A plain reference, so this view may be laid out only while the controller is alive.
    UINavigationController& owner_;
};

bool contains(const std::vector<std::shared_ptr<UIViewController>>& list,
              const UIViewController* controller) {
    return std::any_of(list.begin(), list.end(),
                       [controller](const auto& c) { return c.get() == controller; });
}

}  // namespace

UINavigationController::UINavigationController(std::shared_ptr<UIViewController> rootViewController)
    : navigationBar_(std::make_shared<UINavigationBar>()),
      popGesture_(std::make_shared<UIGestureRecognizer>()) {
    popGesture_->setName("interactivePopGestureRecognizer");
    if (rootViewController != nullptr) {
        // The root is added directly because replaceStack calls shared_from_this, which does not
        // work until a shared_ptr owns the object. Its view is placed later, by loadView.
        addChild(rootViewController);
        rootViewController->didMove(this);
    }
}

UINavigationController::~UINavigationController() = default;

void UINavigationController::loadView() {
    auto container = std::make_shared<NavigationContainerView>(UIScreen::main().bounds(), *this);
    container->addSubview(navigationBar_);
    container->addGestureRecognizer(popGesture_);
    // The view must be set before showTopView, which does nothing while no view is loaded. The bar
    // is already inside, as the top view is inserted below it.
    setView(container);
    showTopView();
}

UIViewController* UINavigationController::topViewController() const {
    return children().empty() ? nullptr : children().back().get();
}

UIViewController* UINavigationController::visibleViewController() const {
    if (auto presented = presentedViewController()) {
        return presented.get();
    }
    return topViewController();
}

std::vector<UIViewController*> UINavigationController::childrenForAppearance() const {
    if (UIViewController* top = topViewController()) {
        return {top};
    }
    return {};
}

void UINavigationController::pushViewController(const std::shared_ptr<UIViewController>& controller,
                                                bool animated) {
    // A controller already in this stack has a parent too, so pushing it twice is refused here.
    if (controller == nullptr || controller->parent() != nullptr ||
        controller->presentingViewController() != nullptr) {
        Logger::e("UINavigationController: cannot push a controller that is already shown elsewhere");
        return;
    }
    auto stack = children();
    stack.push_back(controller);
    replaceStack(std::move(stack), animated);
}

std::shared_ptr<UIViewController> UINavigationController::popViewController(bool animated) {
    // The root is never popped; with one controller or none the result is null.
    if (children().size() <= 1) {
        return nullptr;
    }
    // Works on a copy, because replaceStack finds the differences by comparing with children(),
    // which must still be the old stack.
    auto stack = children();
    auto popped = stack.back();
    stack.pop_back();
    replaceStack(std::move(stack), animated);
    return popped;
}

std::vector<std::shared_ptr<UIViewController>> UINavigationController::popToRootViewController(
    bool animated) {
    if (children().empty()) {
        return {};
    }
    return popToViewController(children().front().get(), animated);
}

std::vector<std::shared_ptr<UIViewController>> UINavigationController::popToViewController(
    const UIViewController* controller, bool animated) {
    auto stack = children();
    auto found = std::find_if(stack.begin(), stack.end(),
                              [controller](const auto& c) { return c.get() == controller; });
    if (found == stack.end()) {
        return {};
    }
    // Copied before the erase destroys those entries. Popping A, B, C, D to B returns C, D and
    // leaves A, B; popping to the current top returns nothing and starts no transition.
    std::vector<std::shared_ptr<UIViewController>> popped(found + 1, stack.end());
    stack.erase(found + 1, stack.end());
    if (!popped.empty()) {
        replaceStack(std::move(stack), animated);
    }
    return popped;
}

void UINavigationController::setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers,
                                                bool animated) {
    // replaceStack calls methods on every entry, so nulls must go first. An empty list is allowed
    // and leaves no top controller.
    std::erase(controllers, nullptr);
    replaceStack(std::move(controllers), animated);
}

void UINavigationController::replaceStack(std::vector<std::shared_ptr<UIViewController>> stack,
                                          bool animated) {
    // A copy, since the loops below add and detach children while it is still being read.
    const auto old = children();
    const std::shared_ptr<UIViewController> oldTop = old.empty() ? nullptr : old.back();
    const std::shared_ptr<UIViewController> newTop = stack.empty() ? nullptr : stack.back();
    // Going from A, B to A, C makes C enter and B leave, while A is in neither list and gets no
    // parent calls.
    std::vector<std::shared_ptr<UIViewController>> entering;
    std::vector<std::shared_ptr<UIViewController>> leaving;
    for (const auto& controller : stack) {
        if (!contains(old, controller.get())) {
            entering.push_back(controller);
            addChild(controller);
        }
    }
    for (const auto& controller : old) {
        if (!contains(stack, controller.get())) {
            leaving.push_back(controller);
            // Only the first half of leaving: the child is dropped from the list now, so
            // topViewController already gives the new top, but finish takes care of its view and
            // the final call.
            controller->willMove(nullptr);
            detachChild(controller.get());
        }
    }
    // addChild appended the newcomers; the stack decides the order.
    reorderChildren(stack);

    // Appearance calls are made only while this controller is itself on display; otherwise only
    // the membership and the views change.
    const bool visible =
        isViewLoaded() && (appearState() == AppearState::appeared || appearState() == AppearState::appearing);
    const bool topChanges = oldTop != newTop;
    if (visible && topChanges) {
        // The new view is put in place before its appearance begins. Inserting it just below the
        // bar keeps the bar in front.
        if (newTop != nullptr) {
            newTop->view()->setFrame(view()->bounds());
            view()->insertSubviewBelow(newTop->view(), navigationBar_.get());
        }
        if (oldTop != nullptr) {
            oldTop->beginAppearanceTransition(false, animated);
        }
        if (newTop != nullptr) {
            newTop->beginAppearanceTransition(true, animated);
        }
    }
    // Weak, so that a waiting finish does not keep the navigation controller alive. The child
    // controllers are captured strongly, so that popped ones live long enough to get their closing
    // calls.
    auto weakSelf = std::weak_ptr<UINavigationController>(
        std::static_pointer_cast<UINavigationController>(shared_from_this()));
    auto finish = [weakSelf, oldTop, newTop, entering, leaving, visible, topChanges] {
        auto self = weakSelf.lock();
        if (self != nullptr) {
            // Reads the current children rather than the captured newTop, so if the stack changed
            // again during the wait, the later top is shown.
            self->showTopView();
        }
        if (visible && topChanges) {
            if (oldTop != nullptr) {
                oldTop->endAppearanceTransition();
            }
            if (newTop != nullptr) {
                newTop->endAppearanceTransition();
            }
        }
        for (const auto& controller : entering) {
            // If the navigation controller has gone in the meantime, the newcomers are told of a
            // null parent.
            controller->didMove(self.get());
        }
        for (const auto& controller : leaving) {
            // The superview is checked because the view may have been moved to another container
            // during the wait; then it is left there.
            const auto leavingView = controller->viewIfLoaded();
            if (self != nullptr && leavingView != nullptr &&
                leavingView->superview() == self->viewIfLoaded().get()) {
                leavingView->removeFromSuperview();
            }
            controller->finishLeavingParent();
        }
    };
    // Removing a controller from the middle of the stack changes nothing on screen, so it finishes
    // at once even when animated is true.
    if (visible && topChanges && animated) {
        const auto wait = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(navigationTransitionDuration));
        DispatchQueue::main()->asyncAfter(wait, std::move(finish));
    } else {
        finish();
    }
}

// Can be called repeatedly: it takes out the views of covered children and inserts the top view
// only if it is not there yet. Asking for top->view() rather than viewIfLoaded() lets the top view
// be created here, while covered controllers are not made to load theirs.
void UINavigationController::showTopView() {
    if (!isViewLoaded()) {
        return;
    }
    UIViewController* top = topViewController();
    for (const auto& controller : children()) {
        if (controller.get() != top && controller->viewIfLoaded() != nullptr &&
            controller->viewIfLoaded()->superview() == viewIfLoaded().get()) {
            controller->viewIfLoaded()->removeFromSuperview();
        }
    }
    if (top != nullptr && top->view()->superview() != viewIfLoaded().get()) {
        top->view()->setFrame(viewIfLoaded()->bounds());
        viewIfLoaded()->insertSubviewBelow(top->view(), navigationBar_.get());
    }
}

void UINavigationController::setNavigationBarHidden(bool hidden, bool animated) {
    if (animated) {
        UIView::animate(navigationTransitionDuration, [this, hidden] { navigationBar_->setHidden(hidden); });
    } else {
        navigationBar_->setHidden(hidden);
    }
    // Whether the bar is hidden decides the inset that barInsetsForChild gives the top view, so
    // the container needs another layout pass.
    if (const auto container = viewIfLoaded()) {
        container->setNeedsLayout();
    }
}

bool UINavigationController::performInteractivePop() {
    // shouldBegin is asked last, so it is not consulted when only the root is left or the gesture
    // is disabled.
    if (children().size() <= 1 || !popGesture_->isEnabled() || !popGesture_->shouldBegin()) {
        return false;
    }
    // Takes the recogniser through a whole gesture and resets it before popping, so it is ready
    // for the next one.
    popGesture_->setState(UIGestureRecognizer::State::began);
    popGesture_->setState(UIGestureRecognizer::State::ended);
    popGesture_->reset();
    popViewController(true);
    return true;
}

UIEdgeInsets UINavigationController::barInsetsForChild(const UIViewController& child) const {
    const std::shared_ptr<UIView> container = viewIfLoaded();
    // Only the top child lies under the bar, and only while the bar is showing. With a safe area
    // of 47 points its top inset is 47 + 44 = 91.
    if (container == nullptr || navigationBar_->isHidden() || &child != topViewController()) {
        return {};
    }
    // The top view runs under the bar, which sits below the container's own safe area.
    return {container->safeAreaInsets().top + UINavigationBar::height, 0, 0, 0};
}

void UINavigationController::layoutContainer() {
    const std::shared_ptr<UIView> container = viewIfLoaded();
    if (container == nullptr) {
        return;
    }
    const CGRect bounds = container->bounds();
    // The bar starts below the safe area; its own draw fills the strip above it.
    navigationBar_->setFrame(
        CGRect(0, container->safeAreaInsets().top, bounds.size.width, UINavigationBar::height));
    // The top view fills the whole container, not just the space under the bar, and viewIfLoaded
    // keeps a layout pass from loading a view.
    if (UIViewController* top = topViewController(); top != nullptr && top->viewIfLoaded() != nullptr) {
        top->viewIfLoaded()->setFrame(bounds);
    }
}

}  // namespace vyn
