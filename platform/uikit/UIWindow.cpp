/*
 * Runs a window as the root of its view tree: it swaps the root controller, pairs visibility
 * changes with appearance callbacks and gathers layout requests into one deferred pass. The hidden
 * flag decides whether a controller swap sends those callbacks at once or leaves them to
 * setHidden. Layout goes through the main queue with a weak reference, so the window must be owned
 * by a shared_ptr before a pass can be scheduled.
 */
#include "uikit/UIWindow.hpp"

#include "dispatch/DispatchQueue.hpp"
#include "uikit/UIApplication.hpp"
#include "uikit/UIScreen.hpp"
#include "uikit/UIViewController.hpp"
#include "uikit/render/WindowSnapshot.hpp"

namespace vyn {

UIWindow::UIWindow(const CGRect& frame) : UIView(frame) {
    window_ = this;
    UIView::setHidden(true);
}

UIWindow::UIWindow() : UIWindow(UIScreen::main().bounds()) {}

UIWindow::~UIWindow() = default;

void UIWindow::setRootViewController(std::shared_ptr<UIViewController> controller) {
    if (controller == rootViewController_) {
        return;
    }
    const bool visible = !isHidden();
    // This copy keeps the outgoing controller alive through its callbacks and until the function
    // returns, even after the member is overwritten.
    const std::shared_ptr<UIViewController> old = rootViewController_;
    if (old != nullptr) {
        if (visible) {
            old->beginAppearanceTransition(false, false);
        }
        if (old->viewIfLoaded() != nullptr) {
            old->viewIfLoaded()->removeFromSuperview();
        }
        if (visible) {
            old->endAppearanceTransition();
        }
    }
    rootViewController_ = std::move(controller);
    if (rootViewController_ == nullptr) {
        return;
    }
    const std::shared_ptr<UIView> view = rootViewController_->view();
    view->setFrame(bounds());
    if (visible) {
        // Begin and end bracket the insertion, so the view enters the tree between the two calls;
        // removal above is bracketed the same way.
        rootViewController_->beginAppearanceTransition(true, false);
    }
    insertSubview(view, 0);
    if (visible) {
        rootViewController_->endAppearanceTransition();
    }
}

void UIWindow::makeKeyAndVisible() {
    makeKey();
    setHidden(false);
}

void UIWindow::makeKey() {
    // shared_from_this throws std::bad_weak_ptr when no shared_ptr owns the window, so a window on
    // the stack cannot become key.
    UIApplication::shared().setKeyWindow(std::static_pointer_cast<UIWindow>(shared_from_this()));
}

bool UIWindow::isKeyWindow() const {
    return UIApplication::shared().keyWindow().get() == this;
}

void UIWindow::setHidden(bool hidden) {
    // Setting the same value again returns here, which keeps the root controller from getting a
    // second appearance for one change.
    if (hidden == isHidden()) {
        return;
    }
    UIView::setHidden(hidden);
    if (rootViewController_ == nullptr) {
        return;
    }
    rootViewController_->beginAppearanceTransition(!hidden, false);
    rootViewController_->endAppearanceTransition();
    if (!hidden) {
        scheduleLayoutPass();
    }
}

void UIWindow::setSafeAreaInsets(const UIEdgeInsets& insets) {
    insets_ = insets;
    setNeedsLayout();
}

void UIWindow::layoutSubviews() {
    UIView::layoutSubviews();
    // Checking isViewLoaded first keeps a layout pass from being what loads the controller's view.
    if (rootViewController_ != nullptr && rootViewController_->isViewLoaded()) {
        rootViewController_->view()->setFrame(bounds());
    }
}

bool UIWindow::snapshot(const std::filesystem::path& path) {
    return WindowSnapshot::write(*this, path);
}

void UIWindow::scheduleLayoutPass() {
    // Requests made while a pass is queued share it: three calls in one turn queue one block.
    if (layoutScheduled_) {
        return;
    }
    const std::weak_ptr<NSObject> weak = weak_from_this();
    if (weak.expired()) {
        return;  // Not owned yet (still being made): the first setNeedsLayout after that schedules.
    }
    layoutScheduled_ = true;
    DispatchQueue::main()->async([weak] {
        if (auto window = std::static_pointer_cast<UIWindow>(weak.lock())) {
            // Cleared before the layout runs, so that a request made during it can queue a pass
            // for a later turn instead of being dropped.
            window->layoutScheduled_ = false;
            window->layoutIfNeeded();
        }
    });
}

}  // namespace vyn
