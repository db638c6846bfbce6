/*
 * Shows an error view across a whole screen, under its navigation bar, and removes it again. The
 * adopter stores the view through setErrorView and errorView, which is how hideZError finds it.
 */
#include "UIKit/CustomView/ZErrorView/ZErrorPresenterProtocol.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/CustomView/ZErrorView/ZErrorView.hpp"
#include "UIKit/UIViews/UIViewAnimations.hpp"
#include "uikit/UIViewController.hpp"

namespace vyn {

void ZErrorPresenterProtocol::showZError(std::shared_ptr<ZErrorVMProtocol> viewModel, UIView& belowNavBar) {
    auto* screen = dynamic_cast<UIViewController*>(this);
    if (screen == nullptr) {
        return;
    }
    // Removes any earlier error view before the stored pointer is replaced; afterwards it could no
    // longer be found.
    hideZError();
    const auto heightConstraint = myHeightConstraint(belowNavBar);
    // The height comes from the bar's constraint, not its frame: a constant of 64 passes 64, no
    // constraint passes 0.
    const CGFloat navBarHeight = heightConstraint != nullptr ? heightConstraint->constant() : 0;
    auto view = std::make_shared<ZErrorView>(std::move(viewModel), navBarHeight);
    setErrorView(view);
    UIView& root = *screen->view();
    // The bar must be a direct subview of the root; it stays in front of the error view.
    root.insertSubviewBelow(view, &belowNavBar);
    setTopConstraint(*view, root, 0);
    setSameLeadingTrailingConstraints(*view, root, 0);
    setBottomConstraint(*view, root, 0);
}

void ZErrorPresenterProtocol::hideZError() {
    if (const auto view = errorView()) {
        zHide(*view);
        view->removeFromSuperview();
    }
}

}  // namespace vyn
