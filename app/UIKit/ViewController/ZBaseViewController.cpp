/*
 * Keeps the platform navigation bar hidden and the status-bar style in step with the screen
 * through the view life cycle. Appearance and layout callbacks end in updateStatusBar, which
 * samples the colour, stores the style and asks the platform to refresh; the platform then reads
 * it back through preferredStatusBarStyle. The pop gesture takes a separate path, from
 * handlePopGesture to the overridable triggerBackActionEvent.
 */
#include "UIKit/ViewController/ZBaseViewController.hpp"

#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/ViewController/UIViewControllerExtensions.hpp"
#include "uikit/UINavigationController.hpp"

namespace vyn {

void ZBaseViewController::updateStatusBar() {
    // The style has to be stored before the refresh is requested, or the platform could read the
    // old one.
    setStatusBarStyle(statusBarStyleFromViewPixel(*this));
    setNeedsStatusBarAppearanceUpdate();
}

void ZBaseViewController::triggerBackActionEvent() {}

void ZBaseViewController::handlePopGesture(UIGestureRecognizer* gesture) {
    if (gesture != nullptr && gesture->state() == UIGestureRecognizer::State::ended) {
        triggerBackActionEvent();
    }
}

UIStatusBarStyle ZBaseViewController::preferredStatusBarStyle() const {
    return statusBarStyle();
}

void ZBaseViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    auto* navigation = navigationController();
    if (navigation != nullptr) {
        navigation->setNavigationBarHidden(true, true);
    }
    view()->setBackgroundColor(ZBackgroundColor::white());
    if (navigation != nullptr && navigation->interactivePopGestureRecognizer() != nullptr) {
        // The recognizer belongs to the navigation controller, not to this screen, so several
        // screens of one stack can be registered on it together.
        navigation->interactivePopGestureRecognizer()->addTarget(this,
                                                                 &ZBaseViewController::handlePopGesture);
    }
}

void ZBaseViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, true);
    }
    updateStatusBar();
}

void ZBaseViewController::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    updateStatusBar();
}

// Layout can change what lies under the sample point, so the style is worked out again here.
void ZBaseViewController::viewDidLayoutSubviews() {
    UIViewController::viewDidLayoutSubviews();
    updateStatusBar();
}

void ZBaseViewController::viewWillDisappear(bool animated) {
    UIViewController::viewWillDisappear(animated);
    if (auto* navigation = navigationController()) {
        // Acts on the bar view itself, whereas the appearance callbacks go through the navigation
        // controller.
        navigation->navigationBar()->setHidden(false);
    }
}

}  // namespace vyn
