/*
 * Loads views, reports appearance, and links controllers by containment and modal presentation,
 * keeping raw back pointers in step with the owning pointers. Appearance is a small state machine:
 * a begin call enters appearing or disappearing and fires the "will" callback, an end call settles
 * it and fires the "did" callback, and both pass on to children. Presenting and dismissing begin
 * these changes, then hand a finish closure to a custom animator or to the main queue's timer.
 * That closure ends the changes, updates the flags and runs the caller's completion.
 */
#include "uikit/UIViewController.hpp"

#include <algorithm>
#include <chrono>

#include "dispatch/DispatchQueue.hpp"
#include "log/Logger.hpp"
#include "uikit/UINavigationController.hpp"
#include "uikit/UIScreen.hpp"
#include "uikit/UIWindow.hpp"

namespace vyn {

namespace {

using Style = UIViewController::ModalPresentationStyle;

// Styles that cover the presenter completely, so that it disappears while the presentation lasts.
bool hidesPresenter(Style style) {
    // The default style, automatic, is not among these, so a presenter gets no disappearance
    // callbacks unless the presented controller asks for fullScreen or currentContext.
    return style == Style::fullScreen || style == Style::currentContext;
}

// Without animation, finish runs before this returns, so a caller of present(controller, false)
// sees the whole presentation done on return. Animated, it is queued on the main queue, for
// example 0.5 s later for a modal transition.
void afterTransition(bool animated, double seconds, std::function<void()> finish) {
    if (!animated) {
        finish();
        return;
    }
    const auto wait = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    DispatchQueue::main()->asyncAfter(wait, std::move(finish));
}

// The context a custom animator works in. Kept alive by the presented controller until completed.
class TransitionContext final : public UIViewControllerContextTransitioning {
public:
    TransitionContext(std::shared_ptr<UIView> container, std::weak_ptr<UIViewController> from,
                      std::weak_ptr<UIViewController> to, bool animated, std::function<void(bool)> onComplete)
        : container_(std::move(container)),
          from_(std::move(from)),
          to_(std::move(to)),
          animated_(animated),
          onComplete_(std::move(onComplete)) {}

    UIView& containerView() override { return *container_; }
    UIViewController* viewController(Key key) override {
        return (key == Key::from ? from_ : to_).lock().get();
    }
    // Goes through the controller's view(), so asking for a view that is not loaded yet loads it.
    UIView* view(Key key) override {
        UIViewController* controller = viewController(key);
        return controller != nullptr ? controller->view().get() : nullptr;
    }
    // Only the controller that is leaving has a known starting place, the full container. The zero
    // rectangle for the other one means that the animator picks its start.
    CGRect initialFrame(const UIViewController& controller) override {
        return &controller == viewController(Key::from) ? container_->bounds() : CGRect::zero();
    }
    // Mirror of initialFrame: the arriving controller ends up filling the container, and where the
    // leaving one goes is up to the animator.
    CGRect finalFrame(const UIViewController& controller) override {
        return &controller == viewController(Key::to) ? container_->bounds() : CGRect::zero();
    }
    bool isAnimated() const override { return animated_; }
    bool transitionWasCancelled() const override { return cancelled_; }
    // Runs the callback at most once; later calls return at the guard.
    void completeTransition(bool didComplete) override {
        if (!onComplete_) {
            return;
        }
        cancelled_ = !didComplete;
        // The callback is moved out and the member cleared before the call, so a nested
        // completeTransition finds nothing to run. The explicit null is needed because a
        // moved-from std::function has an unspecified value.
        auto done = std::move(onComplete_);
        onComplete_ = nullptr;
        done(didComplete);
    }

private:
    std::shared_ptr<UIView> container_;
    std::weak_ptr<UIViewController> from_;
    std::weak_ptr<UIViewController> to_;
    bool animated_;
    bool cancelled_ = false;
    std::function<void(bool)> onComplete_;
};

// The view a transition happens in: the window when there is one, else a screen-sized stand-in.
std::shared_ptr<UIView> containerFor(UIWindow* window) {
    if (window != nullptr) {
        // Shares ownership of the window with its existing owners, which requires the window to be
        // held by a shared_ptr already.
        return std::static_pointer_cast<UIView>(window->shared_from_this());
    }
    return std::make_shared<UIView>(UIScreen::main().bounds());
}

// Runs a transition through a custom animator; keeps its context alive until it completes.
void animateWithAnimator(const std::shared_ptr<UIViewControllerAnimatedTransitioning>& animator,
                         std::shared_ptr<UIView> container, const std::shared_ptr<UIViewController>& from,
                         const std::shared_ptr<UIViewController>& to, std::function<void()> finish) {
    // The holder owns the context, the context owns the callback, and the callback captures the
    // holder. This ring keeps the context alive with no other owner until completeTransition runs;
    // an animator that does not call it leaves finish unrun and the controllers mid-transition.
    auto holder = std::make_shared<std::shared_ptr<TransitionContext>>();
    *holder = std::make_shared<TransitionContext>(
        std::move(container), from, to, true, [holder, finish = std::move(finish)](bool) mutable {
            finish();
            // Let the context go once nothing runs inside it.
            DispatchQueue::main()->async([holder] { holder->reset(); });
        });
    // The animator may call completeTransition before animateTransition returns: the context is
    // released from a queued block, not from inside its own method.
    animator->animateTransition(**holder);
}

}  // namespace

// Null makes present take its standard path: it adds the view to the window itself and finishes
// after the fixed modal duration.
std::shared_ptr<UIViewControllerAnimatedTransitioning>
UIViewControllerTransitioningDelegate::animationControllerForPresented(UIViewController&, UIViewController&,
                                                                       UIViewController&) {
    return nullptr;
}

// Null makes the dismissal finish after the fixed modal duration with no animator involved.
std::shared_ptr<UIViewControllerAnimatedTransitioning>
UIViewControllerTransitioningDelegate::animationControllerForDismissed(UIViewController&) {
    return nullptr;
}

UIViewController::UIViewController() = default;

// Children and the presented controller may outlive this object through other shared pointers, so
// their raw pointers back to it are cleared. Each is compared first, so that a link already taken
// over by another controller stays intact.
UIViewController::~UIViewController() {
    if (view_ != nullptr && view_->viewController_ == this) {
        view_->viewController_ = nullptr;
    }
    for (const auto& child : children_) {
        if (child->parent_ == this) {
            child->parent_ = nullptr;
        }
    }
    if (presented_ != nullptr && presented_->presenting_ == this) {
        presented_->presenting_ = nullptr;
    }
}

// View.

const std::shared_ptr<UIView>& UIViewController::view() {
    if (view_ == nullptr) {
        // An override of loadView must store its view with setView. Calling view() there while
        // view_ is still null would enter loadView again.
        loadView();
        if (view_ == nullptr) {
            // Covers an override that sets no view, so callers can rely on a non-null result.
            setView(std::make_shared<UIView>(UIScreen::main().bounds()));
        }
        // Runs after view_ is set, so viewDidLoad may call view() without starting another load.
        viewDidLoad();
    }
    return view_;
}

// The old view loses its back pointer before the new one gets it, so passing the current view
// again still ends with the pointer set.
void UIViewController::setView(std::shared_ptr<UIView> view) {
    if (view_ != nullptr && view_->viewController_ == this) {
        view_->viewController_ = nullptr;
    }
    view_ = std::move(view);
    if (view_ != nullptr) {
        view_->viewController_ = this;
    }
}

UIEdgeInsets UIViewController::barInsetsForChild(const UIViewController&) const {
    return {};
}

// Asks the direct parent only; a container further up counts only if the parent's override passes
// its insets on.
UIEdgeInsets UIViewController::containerBarInsets() const {
    return parent_ != nullptr ? parent_->barInsetsForChild(*this) : UIEdgeInsets{};
}

void UIViewController::loadView() {
    setView(std::make_shared<UIView>(UIScreen::main().bounds()));
}
void UIViewController::viewDidLoad() {}
void UIViewController::viewWillAppear(bool) {}
void UIViewController::viewDidAppear(bool) {}
void UIViewController::viewWillDisappear(bool) {}
void UIViewController::viewDidDisappear(bool) {}
void UIViewController::viewWillLayoutSubviews() {}
void UIViewController::viewDidLayoutSubviews() {}

// Appearance.

std::vector<UIViewController*> UIViewController::childrenForAppearance() const {
    std::vector<UIViewController*> out;
    for (const auto& child : children_) {
        // Reads view_ on both sides, so collecting children loads no views. A child whose view is
        // nested deeper in this view still counts.
        if (view_ != nullptr && child->view_ != nullptr && child->view_->isDescendant(view_.get())) {
            out.push_back(child.get());
        }
    }
    return out;
}

// A begin in the opposite direction is accepted midway: a controller that is appearing and is told
// to disappear goes straight to disappearing, and its next end call fires viewDidDisappear without
// a viewDidAppear.
void UIViewController::beginAppearanceTransition(bool isAppearing, bool animated) {
    if (isAppearing) {
        if (appearState_ == AppearState::appeared || appearState_ == AppearState::appearing) {
            return;
        }
        // Loading first guarantees that viewDidLoad comes before viewWillAppear.
        view();
        // The state changes before the callback, so a repeated begin from inside viewWillAppear is
        // ignored.
        appearState_ = AppearState::appearing;
        // Kept so that the matching "did" callback reports the same animated value.
        transitionAnimated_ = animated;
        viewWillAppear(animated);
    } else {
        if (appearState_ == AppearState::disappeared || appearState_ == AppearState::disappearing) {
            return;
        }
        appearState_ = AppearState::disappearing;
        transitionAnimated_ = animated;
        viewWillDisappear(animated);
    }
    for (UIViewController* child : childrenForAppearance()) {
        child->beginAppearanceTransition(isAppearing, animated);
    }
}

void UIViewController::endAppearanceTransition() {
    if (appearState_ == AppearState::appearing) {
        appearState_ = AppearState::appeared;
        viewDidAppear(transitionAnimated_);
    } else if (appearState_ == AppearState::disappearing) {
        appearState_ = AppearState::disappeared;
        viewDidDisappear(transitionAnimated_);
    } else {
        return;
    }
    // The moving flags last through the "did" callback, where overrides can still read them, and
    // are reset only when a transition really ended.
    movingToParent_ = false;
    movingFromParent_ = false;
    // Iterates over a copy, because callbacks may add or remove children; the copied shared
    // pointers also keep them alive during the loop.
    for (const auto& child : std::vector(children_)) {
        // Only children in mid-transition are ended, so one added after the begin call gets no
        // unmatched "did" callback.
        if (child->appearState_ == AppearState::appearing ||
            child->appearState_ == AppearState::disappearing) {
            child->endAppearanceTransition();
        }
    }
}

// Gives a child in a custom container its callbacks when its view enters or leaves a window while
// the parent is already on screen. If the parent is itself in transition, its own begin and end
// calls reach the child instead.
void UIViewController::viewDidMoveToWindow() {
    if (parent_ == nullptr || !parent_->forwardsAppearanceOnWindowChange() ||
        parent_->appearState_ != AppearState::appeared) {
        return;
    }
    const bool inWindow = view_ != nullptr && view_->window() != nullptr;
    if (inWindow && appearState_ == AppearState::disappeared) {
        beginAppearanceTransition(true, false);
        endAppearanceTransition();
    } else if (!inWindow && appearState_ == AppearState::appeared) {
        beginAppearanceTransition(false, false);
        endAppearanceTransition();
    }
}

// Containment.

void UIViewController::addChild(const std::shared_ptr<UIViewController>& child) {
    if (child == nullptr || child.get() == this || child->parent_ == this) {
        return;
    }
    // Walks up from this controller. If A contains B, B.addChild(A) visits B, then A, finds the
    // child and refuses, since owning pointers in a circle would never be freed.
    for (UIViewController* ancestor = this; ancestor != nullptr; ancestor = ancestor->parent_) {
        if (ancestor == child.get()) {
            Logger::e("UIViewController: refusing to make a controller its own descendant");
            return;
        }
    }
    // The argument may refer to an element of the old parent's children_, which removeFromParent
    // erases; the copy keeps the controller alive and reachable.
    const std::shared_ptr<UIViewController> keep = child;
    if (keep->parent_ != nullptr) {
        keep->removeFromParent();
    }
    keep->movingToParent_ = true;
    // During willMove the child is not in children_ yet and parent_ is still null, so overrides
    // must use the argument.
    keep->willMove(this);
    children_.push_back(keep);
    keep->parent_ = this;
}

void UIViewController::removeFromParent() {
    UIViewController* parent = parent_;
    if (parent == nullptr) {
        return;
    }
    // The parent may hold the last reference, so without this copy detachChild could destroy the
    // object before finishLeavingParent runs on it.
    const auto keep = std::static_pointer_cast<UIViewController>(shared_from_this());
    parent->detachChild(this);
    finishLeavingParent();
}

void UIViewController::detachChild(const UIViewController* child) {
    std::erase_if(children_, [child](const auto& candidate) { return candidate.get() == child; });
}

void UIViewController::reorderChildren(const std::vector<std::shared_ptr<UIViewController>>& order) {
    // An order of another length, or with a controller of another parent, is ignored. Listing each
    // child exactly once is up to the caller.
    if (order.size() == children_.size() &&
        std::all_of(order.begin(), order.end(), [this](const auto& c) { return c->parent_ == this; })) {
        children_ = order;
    }
}

void UIViewController::finishLeavingParent() {
    // The link is cleared before didMove, so overrides see no parent, while isMovingFromParent
    // stays true until didMove returns.
    parent_ = nullptr;
    didMove(nullptr);
    movingFromParent_ = false;
}

// Overrides must call this base version, or isMovingFromParent will not report the move.
void UIViewController::willMove(UIViewController* parent) {
    if (parent == nullptr) {
        movingFromParent_ = true;
    }
}

void UIViewController::didMove(UIViewController*) {}

UINavigationController* UIViewController::navigationController() const {
    // The search starts at this controller, so a navigation controller returns itself.
    for (const UIViewController* c = this; c != nullptr; c = c->parent_) {
        if (auto* navigation = dynamic_cast<const UINavigationController*>(c)) {
            return const_cast<UINavigationController*>(navigation);
        }
    }
    return nullptr;
}

// Presentation.

UIViewController* UIViewController::presentationContext(ModalPresentationStyle style) {
    // These styles use the nearest controller that defines a context, starting with this one; if
    // none does, they fall through to the root like the other styles.
    if (style == Style::currentContext || style == Style::overCurrentContext) {
        for (UIViewController* c = this; c != nullptr; c = c->parent_) {
            if (c->definesPresentationContext_) {
                return c;
            }
        }
    }
    UIViewController* root = this;
    while (root->parent_ != nullptr) {
        root = root->parent_;
    }
    return root;
}

std::shared_ptr<UIViewController> UIViewController::presentedViewController() const {
    for (const UIViewController* c = this; c != nullptr; c = c->parent_) {
        if (c->presented_ != nullptr) {
            return c->presented_;
        }
    }
    return nullptr;
}

UIViewController* UIViewController::presentingViewController() const {
    for (const UIViewController* c = this; c != nullptr; c = c->parent_) {
        if (c->presenting_ != nullptr) {
            return c->presenting_;
        }
    }
    return nullptr;
}

void UIViewController::present(const std::shared_ptr<UIViewController>& controller, bool animated,
                               std::function<void()> completion) {
    if (controller == nullptr || controller.get() == this || controller->parent_ != nullptr ||
        controller->presenting_ != nullptr) {
        Logger::e("UIViewController: cannot present a controller that is already shown elsewhere");
        return;
    }
    const Style style = controller->modalPresentationStyle_;
    UIViewController* context = presentationContext(style);
    if (context->presented_ != nullptr) {
        Logger::w("UIViewController: already presenting a controller; the new presentation is ignored");
        return;
    }
    // Linked before any callback runs, so a present call made from viewWillAppear on the same
    // context is refused.
    context->presented_ = controller;
    controller->presenting_ = context;
    controller->beingPresented_ = true;

    UIWindow* window = context->view_ != nullptr ? context->view_->window() : nullptr;
    const bool hides = hidesPresenter(style);
    std::shared_ptr<UIView> container = containerFor(window);
    // Loads the presented view and sizes it before its viewWillAppear.
    controller->view()->setFrame(container->bounds());
    if (hides) {
        context->beginAppearanceTransition(false, animated);
    }
    controller->beginAppearanceTransition(true, animated);

    // The finish closure may wait in the queue; the weak pointer keeps it from extending the
    // presenter's life, while the presented controller is held strongly until it ends.
    auto weakContext = std::weak_ptr<UIViewController>(
        std::static_pointer_cast<UIViewController>(context->shared_from_this()));
    auto finish = [controller, weakContext, hides, completion = std::move(completion)] {
        controller->beingPresented_ = false;
        if (auto presenter = weakContext.lock(); presenter != nullptr && hides) {
            // The presenter ends first, so its viewDidDisappear comes before the new controller's
            // viewDidAppear.
            presenter->endAppearanceTransition();
            // A covered root view leaves the window until the dismissal brings it back.
            if (presenter->view_ != nullptr && presenter->view_->superview() == presenter->view_->window() &&
                presenter->view_->window() != nullptr && controller->view_->window() != nullptr) {
                presenter->view_->removeFromSuperview();
            }
        }
        controller->endAppearanceTransition();
        if (completion) {
            completion();
        }
    };

    auto delegate = controller->transitioningDelegate();
    auto animator = animated && delegate != nullptr
                        ? delegate->animationControllerForPresented(*controller, *context, *this)
                        : nullptr;
    // On this path the presented view is not added to the window here; the animator has to put it
    // into containerView.
    if (animator != nullptr) {
        animateWithAnimator(animator, container, weakContext.lock(), controller, std::move(finish));
        return;
    }
    // Without a window the view goes nowhere, but the appearance callbacks and the completion
    // still run.
    if (window != nullptr) {
        window->addSubview(controller->view_);
    }
    afterTransition(animated, modalTransitionDuration, std::move(finish));
}

// If A presents B and B presents C, B.dismiss removes C and leaves B. With no C, B finds nothing
// of its own to dismiss, turns to its presenter A, and is removed itself.
void UIViewController::dismiss(bool animated, std::function<void()> completion) {
    UIViewController* context = nullptr;
    for (UIViewController* c = this; c != nullptr && context == nullptr; c = c->parent_) {
        if (c->presented_ != nullptr) {
            context = c;
        }
    }
    if (context == nullptr) {
        context = presentingViewController();
    }
    if (context == nullptr) {
        if (completion) {
            completion();
        }
        return;
    }
    context->dismissPresented(animated, std::move(completion));
}

void UIViewController::dismissPresented(bool animated, std::function<void()> completion) {
    // This copy, captured by finish, keeps the controller alive after presented_ is cleared.
    const std::shared_ptr<UIViewController> presented = presented_;
    if (presented == nullptr || presented->beingDismissed_) {
        return;
    }
    // Controllers presented on top of this one go first, without animation.
    if (presented->presented_ != nullptr) {
        // Not animated, so the nested dismissal completes inside this call, and the upper
        // controllers are gone before this one begins to disappear.
        presented->dismissPresented(false, nullptr);
    }
    presented->beingDismissed_ = true;
    const bool hides = hidesPresenter(presented->modalPresentationStyle_);
    UIWindow* window = presented->view_ != nullptr ? presented->view_->window() : nullptr;
    if (hides) {
        // Puts back a root view that present took out of the window, beneath the one leaving so
        // that it stays covered. A view that still has a superview was not taken out and keeps its
        // place.
        if (window != nullptr && view_ != nullptr && view_->superview() == nullptr) {
            window->insertSubviewBelow(view_, presented->view_.get());
        }
        beginAppearanceTransition(true, animated);
    }
    presented->beginAppearanceTransition(false, animated);

    auto weakSelf =
        std::weak_ptr<UIViewController>(std::static_pointer_cast<UIViewController>(shared_from_this()));
    auto finish = [presented, weakSelf, hides, completion = std::move(completion)] {
        if (presented->view_ != nullptr) {
            presented->view_->removeFromSuperview();
        }
        // The dismissed controller gets viewDidDisappear before the presenter gets viewDidAppear.
        presented->endAppearanceTransition();
        if (auto self = weakSelf.lock()) {
            if (hides) {
                self->endAppearanceTransition();
            }
            if (self->presented_ == presented) {
                self->presented_ = nullptr;
            }
        }
        // Both links are clear by the time the completion runs, so it may present again from the
        // same presenter, even the same controller.
        presented->presenting_ = nullptr;
        presented->beingDismissed_ = false;
        if (completion) {
            completion();
        }
    };

    auto delegate = presented->transitioningDelegate();
    auto animator =
        animated && delegate != nullptr ? delegate->animationControllerForDismissed(*presented) : nullptr;
    if (animator != nullptr) {
        // The roles are swapped compared with present: the dismissed controller is "from" and the
        // presenter is "to".
        animateWithAnimator(animator, containerFor(window), presented, weakSelf.lock(), std::move(finish));
        return;
    }
    afterTransition(animated, modalTransitionDuration, std::move(finish));
}

UIResponder* UIViewController::next() const {
    // Reads view_ directly, so walking the responder chain does not load a view.
    if (view_ != nullptr && view_->superview() != nullptr) {
        return view_->superview();
    }
    if (parent_ != nullptr) {
        return parent_;
    }
    // Null for a controller that nobody presents, which ends the chain here.
    return presenting_;
}

}  // namespace vyn
