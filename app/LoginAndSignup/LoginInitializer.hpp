#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "LoginAndSignup/LoginData.hpp"
#include "uikit/UIViewController.hpp"
#include "vyncore/VynCoreKLPLoginRequestOTP.hpp"
#include "vyncore/VynCoreVYNLoginVM.hpp"

namespace vyn {

// The order of the login screens: every screen reports what happened on its page to one of these routes,
// which builds the next screen over the flow's one login view model and pushes it on the caller's
// navigation controller. Without a navigation controller a route does nothing. Main thread only.
class LoginInitializer {
public:
    enum class LoginTypeEnum { mobile, email };

    // Makes the first screen of the flow over a new login view model.
    using LoginScreenMaker =
        std::function<std::shared_ptr<UIViewController>(std::shared_ptr<VynCoreVYNLoginVM> viewModel)>;

    // Starts the flow on the mobile-number screen with a new login view model (default country).
    static void initiateLogin(UIViewController& vc);
    static void login(LoginTypeEnum type, const std::shared_ptr<VynCoreVYNLoginVM>& viewModel,
                      UIViewController& vc);
    // Back to the mobile-number or e-mail screen, pre-filled with the id; nothing for another kind.
    static void editCredentials(const LoginData& data, const std::shared_ptr<VynCoreVYNLoginVM>& viewModel,
                                UIViewController& vc);
    // A validated id goes on to the one-time password for a login, whatever the user type.
    static void loginIdValidated(const LoginData& data, const std::shared_ptr<VynCoreVYNLoginVM>& viewModel,
                                 UIViewController& vc);
    static void showOTPVC(const LoginData& data,
                          const std::shared_ptr<VynCoreKLPLoginRequestOTP>& requestCode,
                          const std::shared_ptr<VynCoreVYNLoginVM>& viewModel, UIViewController& vc);
    static void showPasswordVC(const LoginData& data, const std::shared_ptr<VynCoreVYNLoginVM>& viewModel,
                               UIViewController& vc);
    static void showSignupVC(const LoginData& data, const std::shared_ptr<VynCoreVYNLoginVM>& viewModel,
                             UIViewController& vc);
    static void showRegisterVC(const LoginData& mobileData, const LoginData& emalData,
                               const std::shared_ptr<VynCoreVYNLoginVM>& viewModel, UIViewController& vc);
    // After a login: a verified phone ends the flow; an unverified one is verified next (with its own
    // country's prefix); no phone at all asks for one.
    static void userLoggedInSuccessfully(const std::shared_ptr<VynCoreVYNLoginVM>& viewModel,
                                         UIViewController& vc);
    // Dismisses a presented flow as a whole; otherwise pops only the top screen.
    static void dismissLogin(UIViewController& vc);

    // Replaces the first screen of the flow (for hosts and tests); an empty maker restores the mobile-number
    // screen.
    static void setLoginScreenMaker(LoginScreenMaker maker);

private:
    static void showMobileVC(const std::optional<std::string>& mobileNumber,
                             const std::shared_ptr<VynCoreVYNLoginVM>& viewModel, UIViewController& vc);
    static void showEmailVC(const std::optional<std::string>& emailId,
                            const std::shared_ptr<VynCoreVYNLoginVM>& viewModel, UIViewController& vc);
    static void selectCountryOfPrefix(VynCoreVYNLoginVM& viewModel, const std::string& prefix);
};

}  // namespace vyn
