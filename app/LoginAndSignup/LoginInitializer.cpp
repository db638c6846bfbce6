/*
 * Opens and closes the login flow on the caller's navigation controller, using a screen maker
 * registered beforehand, so this code need not know the concrete first screen.
 */
#include "LoginAndSignup/LoginInitializer.hpp"

#include "UIKit/ViewController/UIViewControllerExtensions.hpp"
#include "uikit/UINavigationController.hpp"

namespace vyn {

namespace {

LoginInitializer::LoginScreenMaker& loginScreenMaker() {
    // Built on first use, so registering during another file's static initialisation works too.
    static LoginInitializer::LoginScreenMaker maker;
    return maker;
}

}  // namespace

void LoginInitializer::setLoginScreenMaker(LoginScreenMaker maker) {
    loginScreenMaker() = std::move(maker);
}

void LoginInitializer::initiateLogin(UIViewController& vc) {
    if (vc.navigationController() == nullptr || !loginScreenMaker()) {
        return;
    }
    auto screen = loginScreenMaker()(std::make_shared<VynCoreVYNLoginVM>());
    if (screen != nullptr) {
        pushVC(vc, screen, true);
    }
}

void LoginInitializer::userLoggedInSuccessfully(const VynCoreVYNLoginVM& viewModel, UIViewController& vc) {
    const auto user = viewModel.loggedInUser();
    // An unset phoneVerified counts as unverified and leaves the flow open.
    if (user != nullptr && user->phoneVerified().value_or(false)) {
        dismissLogin(vc);
    }
}

void LoginInitializer::dismissLogin(UIViewController& vc) {
    UINavigationController* navigation = vc.navigationController();
    if (navigation == nullptr) {
        return;
    }
    // A presented controller goes away whole; in the host's own stack just the top screen is
    // popped.
    if (navigation->presentingViewController() != nullptr) {
        navigation->dismiss(true);
    } else {
        navigation->popViewController(true);
    }
}

}  // namespace vyn
