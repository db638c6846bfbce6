/*
 * Moves between screens by push, pop, present and dismiss, and attaches or detaches child
 * controllers, through free functions that keep no state of their own. For leaving a screen,
 * isPresented picks the branch and dismissVC or popVC carries it out. The spring in embedChild and
 * the dismissal in presentViewController finish later, so their callbacks check through a weak
 * pointer that the screen still exists.
 */
#include "UIKit/ViewController/UIViewControllerExtensions.hpp"

#include "UIKit/Color/UIColorExtensions.hpp"
#include "UIKit/Helper/ViewDecoration.hpp"
#include "uikit/UINavigationController.hpp"

namespace vyn {

namespace {

constexpr CGPoint statusBarSamplePoint{20, 7};

// Follows the platform's containment order: the child is told it is leaving before its view and
// then the controller itself are detached.
void leaveParent(UIViewController& child) {
    child.willMove(nullptr);
    child.view()->removeFromSuperview();
    child.removeFromParent();
}

}  // namespace

UIStatusBarStyle statusBarStyleFromViewPixel(UIViewController& self) {
    auto* navigation = self.navigationController();
    UIView& sampled =
        navigation != nullptr && !navigation->isNavigationBarHidden() ? *navigation->view() : *self.view();
    return complementaryStatusBarStyle(pickColor(sampled, statusBarSamplePoint));
}

void embedChild(UIViewController& self, const std::shared_ptr<UIViewController>& child,
                std::function<void()> completion) {
    self.addChild(child);
    self.view()->addSubview(child->view());
    auto& childView = *child->view();
    // The frame the child's view has on entry is its final one. With y 0 and height 800 it is
    // first placed at y 800, and the animation block takes 800 off again, ending at 0.
    auto frame = childView.frame();
    frame.origin.y += frame.size.height;
    childView.setFrame(frame);
    // The weak pointer only tells whether the parent is alive; the raw pointer beside it is used
    // after that check alone. If the parent is gone when the spring ends, the child gets
    // didMove(nullptr).
    std::weak_ptr<NSObject> weakSelf = self.weak_from_this();
    UIViewController* parent = &self;
    UIView::animate(
        1.0, 0.1, 0.8, 0.1,
        UIViewAnimationOptions::allowUserInteraction | UIViewAnimationOptions::beginFromCurrentState,
        [view = child->view()] {
            auto moved = view->frame();
            moved.origin.y -= moved.size.height;
            view->setFrame(moved);
        },
        [weakSelf, parent, child, completion = std::move(completion)](bool) {
            child->didMove(weakSelf.lock() ? parent : nullptr);
            if (completion) {
                completion();
            }
        });
}

void remove(UIViewController& self) {
    if (self.parent() != nullptr) {
        leaveParent(self);
    }
}

void removeAllChildVC(UIViewController& self) {
    // The copy is needed because leaveParent changes the parent's list of children during the
    // loop.
    const auto children = self.children();
    for (const auto& child : children) {
        leaveParent(*child);
    }
}

void pushVC(UIViewController& self, const std::shared_ptr<UIViewController>& controller, bool animated) {
    if (auto* navigation = self.navigationController()) {
        navigation->pushViewController(controller, animated);
    }
}

void popVC(UIViewController& self, bool toRoot, bool animated) {
    auto* navigation = self.navigationController();
    if (navigation == nullptr) {
        return;
    }
    if (toRoot) {
        navigation->popToRootViewController(animated);
    } else {
        navigation->popViewController(animated);
    }
}

void presentViewController(UIViewController& self, const std::shared_ptr<UIViewController>& controller,
                           UIViewController::ModalPresentationStyle style, bool animated,
                           std::function<void()> completion) {
    // Both settings must be in place before the presentation starts, on either path below.
    controller->setModalPresentationStyle(style);
    controller->setModalPresentationCapturesStatusBarAppearance(true);
    if (self.presentedViewController() == nullptr) {
        self.present(controller, animated, std::move(completion));
        return;
    }
    std::weak_ptr<NSObject> weakSelf = self.weak_from_this();
    UIViewController* presenter = &self;
    // The callback owns the new controller, which keeps it alive until the dismissal is over. If
    // the presenter has gone by then, nothing is presented and the completion does not run.
    dismissVC(self, true, [weakSelf, presenter, controller, animated, completion = std::move(completion)] {
        if (weakSelf.lock()) {
            presenter->present(controller, animated, completion);
        }
    });
}

std::shared_ptr<UINavigationController> presentNavigationVC(
    UIViewController& self, const std::shared_ptr<UIViewController>& controller) {
    auto navigation = std::make_shared<UINavigationController>(controller);
    self.present(navigation, true);
    return navigation;
}

void dismissVC(UIViewController& self, bool animated, std::function<void()> completion) {
    self.dismiss(animated, std::move(completion));
}

// Inside a navigation controller only the stack's first screen can give true. For a presented
// stack [A, B], A gives true and B false. B's own presentingViewController cannot decide this,
// since the platform also reports the presenter of an ancestor.
bool isPresented(const UIViewController& self) {
    if (auto* navigation = self.navigationController()) {
        const auto& stack = navigation->viewControllers();
        return !stack.empty() && stack.front().get() == &self &&
               navigation->presentingViewController() != nullptr;
    }
    return self.presentingViewController() != nullptr;
}

void handleBackOrDismiss(UIViewController& self) {
    if (isPresented(self)) {
        dismissVC(self, true, nullptr);
    } else {
        popVC(self, false, true);
    }
}

// The table stops adding safe-area insets to its content, so the layout has to leave room for bars
// itself.
void adjustContentInset(UITableView& tableView) {
    tableView.setContentInsetAdjustmentBehavior(UIScrollView::ContentInsetAdjustmentBehavior::never);
}

}  // namespace vyn
