/*
 * Puts one shared loader over the screen that waits and takes it away again. Showing picks a
 * container view, adds the loader, pins its edges, and then gives it its text and reveals it;
 * hiding undoes this wherever the loader sits by then. The free functions route a screen's calls
 * to the shared presenter and switch the network activity indicator too.
 */
#include "UIKit/ZLoader/ZLoaderPresenter.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/UIViews/UIViewAnimations.hpp"
#include "UIKit/ViewController/ZBaseViewController.hpp"
#include "ZLocalizable.hpp"
#include "uikit/UIApplication.hpp"
#include "uikit/UINavigationController.hpp"
#include "uikit/UITableViewController.hpp"

namespace vyn {

namespace {

CGFloat topInset(UIViewController& viewController) {
    auto* screen = dynamic_cast<ZBaseViewController*>(&viewController);
    auto bar = screen != nullptr ? screen->zBaseNavigationBar() : nullptr;
    auto height = bar != nullptr ? myHeightConstraint(*bar) : nullptr;
    return height != nullptr ? height->constant() : 0;
}

std::shared_ptr<UIView> container(UIViewController& viewController) {
    // A table view controller's own view is the scrolling table, so a loader placed in it would
    // move with the content.
    if (dynamic_cast<UITableViewController*>(&viewController) != nullptr) {
        auto* navigation = viewController.navigationController();
        return navigation != nullptr ? navigation->view() : nullptr;
    }
    return viewController.view();
}

}  // namespace

ZLoaderPresenter& ZLoaderPresenter::shared() {
    static ZLoaderPresenter presenter;
    return presenter;
}

void ZLoaderPresenter::showLoader(UIViewController& viewController) {
    const auto text = zLocalized(ZLocalizable::defaultLoaderText);
    const CGFloat inset = topInset(viewController);
    const auto view = container(viewController);
    if (view == nullptr) {
        return;
    }
    view->addSubview(loader_);
    view->bringSubviewToFront(loader_.get());
    setTopConstraint(*loader_, *view, inset);
    setSameLeadingTrailingConstraints(*loader_, *view, 0);
    setBottomConstraint(*loader_, *view, 0);
    loader_->config(text);
    zShow(*loader_);
    UIApplication::shared().setNetworkActivityIndicatorVisible(true);
}

// The controller is ignored: a hide from one screen also removes a loader that another screen has
// shown.
void ZLoaderPresenter::hideLoader(UIViewController&) {
    zHide(*loader_);
    loader_->removeFromSuperview();
    UIApplication::shared().setNetworkActivityIndicatorVisible(false);
}

void showHUD(UIViewController& self) {
    // showLoader returns before it reaches the indicator when there is no container; this call
    // turns it on even then.
    UIApplication::shared().setNetworkActivityIndicatorVisible(true);
    ZLoaderPresenter::shared().showLoader(self);
}

void hideHUD(UIViewController& self) {
    UIApplication::shared().setNetworkActivityIndicatorVisible(false);
    ZLoaderPresenter::shared().hideLoader(self);
}

}  // namespace vyn
