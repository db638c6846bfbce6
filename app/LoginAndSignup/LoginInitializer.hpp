#pragma once

#include <functional>
#include <memory>

#include "uikit/UIViewController.hpp"
#include "vyncore/VynCoreVYNLoginVM.hpp"

namespace vyn {

// The entry to the login screens, for the host and for the onboarding flow. Main thread only.
class LoginInitializer {
public:
    // Makes the login screen that starts the road (the mobile-number screen) over a login view model.
    using LoginScreenMaker =
        std::function<std::shared_ptr<UIViewController>(std::shared_ptr<VynCoreVYNLoginVM> viewModel)>;

    // Pushes the mobile-number login screen, over a new login view model, on the screen's navigation
    // controller; nothing without one, or while no login screen has been registered.
    static void initiateLogin(UIViewController& vc);
    // After a successful login of a user whose phone is verified: closes the login road.
    static void userLoggedInSuccessfully(const VynCoreVYNLoginVM& viewModel, UIViewController& vc);
    // Dismisses a presented navigation controller the screen sits in; otherwise pops the top screen.
    static void dismissLogin(UIViewController& vc);

    // Where the login screens register the screen initiateLogin pushes.
    static void setLoginScreenMaker(LoginScreenMaker maker);
};

}  // namespace vyn
