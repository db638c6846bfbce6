#include "LoginAndSignup/LoginInitializer.hpp"

#include "LoginAndSignup/Email/EmailLoginVC.hpp"
#include "LoginAndSignup/Mobile/MobileLoginVC.hpp"
#include "LoginAndSignup/OTP/OtpLoginVC.hpp"
#include "LoginAndSignup/Password/PasswordLoginVC.hpp"
#include "LoginAndSignup/Register/RegisterLoginVC.hpp"
#include "LoginAndSignup/Signup/SignupLoginVC.hpp"
#include "UIKit/String/StringExtensions.hpp"
#include "UIKit/ViewController/UIViewControllerExtensions.hpp"
#include "uikit/UINavigationController.hpp"
#include "vyncore/VynCoreVYNLoginPhoneCountryVO.hpp"
#include "vyncore/VynCoreVYNLoginUserPhoneVO.hpp"
#include "vyncore/VynCoreVYNLoginUserVO.hpp"

namespace vyn {

namespace {

LoginInitializer::LoginScreenMaker& loginScreenMaker() {
    static LoginInitializer::LoginScreenMaker maker;
    return maker;
}

void push(UIViewController& vc, const std::shared_ptr<UIViewController>& screen) {
    if (vc.navigationController() != nullptr) {
        pushVC(vc, screen, true);
    }
}

}  // namespace

void LoginInitializer::setLoginScreenMaker(LoginScreenMaker maker) {
    loginScreenMaker() = std::move(maker);
}

void LoginInitializer::initiateLogin(UIViewController& vc) {
    auto viewModel = std::make_shared<VynCoreVYNLoginVM>();
    if (!loginScreenMaker()) {
        showMobileVC(std::nullopt, viewModel, vc);
        return;
    }
    if (auto screen = loginScreenMaker()(viewModel)) {
        push(vc, screen);
    }
}

void LoginInitializer::login(LoginTypeEnum type, const std::shared_ptr<VynCoreVYNLoginVM>& viewModel,
                             UIViewController& vc) {
    if (type == LoginTypeEnum::mobile) {
        showMobileVC(std::nullopt, viewModel, vc);
    } else {
        showEmailVC(std::nullopt, viewModel, vc);
    }
}

void LoginInitializer::showMobileVC(const std::optional<std::string>& mobileNumber,
                                    const std::shared_ptr<VynCoreVYNLoginVM>& viewModel,
                                    UIViewController& vc) {
    push(vc, std::make_shared<MobileLoginVC>(std::make_shared<MobileLoginVM>(mobileNumber, viewModel)));
}

void LoginInitializer::showEmailVC(const std::optional<std::string>& emailId,
                                   const std::shared_ptr<VynCoreVYNLoginVM>& viewModel,
                                   UIViewController& vc) {
    push(vc, std::make_shared<EmailLoginVC>(std::make_shared<EmailLoginVM>(emailId, viewModel)));
}

void LoginInitializer::editCredentials(const LoginData& data,
                                       const std::shared_ptr<VynCoreVYNLoginVM>& viewModel,
                                       UIViewController& vc) {
    if (data.isEmail()) {
        showEmailVC(data.loginId, viewModel, vc);
    } else if (data.isPhone()) {
        showMobileVC(data.loginId, viewModel, vc);
    }
}

void LoginInitializer::loginIdValidated(const LoginData& data,
                                        const std::shared_ptr<VynCoreVYNLoginVM>& viewModel,
                                        UIViewController& vc) {
    showOTPVC(data, VynCoreKLPLoginRequestOTP::otplogin(), viewModel, vc);
}

void LoginInitializer::showOTPVC(const LoginData& data,
                                 const std::shared_ptr<VynCoreKLPLoginRequestOTP>& requestCode,
                                 const std::shared_ptr<VynCoreVYNLoginVM>& viewModel, UIViewController& vc) {
    push(vc, std::make_shared<OtpLoginVC>(std::make_shared<OtpLoginVM>(data, requestCode, viewModel)));
}

void LoginInitializer::showPasswordVC(const LoginData& data,
                                      const std::shared_ptr<VynCoreVYNLoginVM>& viewModel,
                                      UIViewController& vc) {
    push(vc, std::make_shared<PasswordLoginVC>(std::make_shared<PasswordLoginVM>(data, viewModel)));
}

void LoginInitializer::showSignupVC(const LoginData& data,
                                    const std::shared_ptr<VynCoreVYNLoginVM>& viewModel,
                                    UIViewController& vc) {
    push(vc, std::make_shared<SignupLoginVC>(std::make_shared<SignupLoginVM>(data, viewModel)));
}

void LoginInitializer::showRegisterVC(const LoginData& mobileData, const LoginData& emalData,
                                      const std::shared_ptr<VynCoreVYNLoginVM>& viewModel,
                                      UIViewController& vc) {
    push(vc, std::make_shared<RegisterLoginVC>(
                 std::make_shared<RegisterLoginVM>(emalData, mobileData, viewModel)));
}

void LoginInitializer::userLoggedInSuccessfully(const std::shared_ptr<VynCoreVYNLoginVM>& viewModel,
                                                UIViewController& vc) {
    const auto user = viewModel->loggedInUser();
    if (user == nullptr) {
        return;
    }
    if (user->phoneVerified().value_or(false)) {
        dismissLogin(vc);
        return;
    }
    const auto& phone = user->unverifiedPhone();
    if (phone != nullptr && phone->number() && phone->prefix()) {
        // The shared logic puts the selected country's prefix before the number: it must be the phone's own.
        selectCountryOfPrefix(*viewModel, *phone->prefix());
        const LoginData data{VynCoreVYNLoginUserType::theNew(), VynCoreVYNLoginAssociatedIdentity::phone(),
                             removePrefix(*phone->number(), *phone->prefix())};
        showOTPVC(data, VynCoreKLPLoginRequestOTP::newnumber(), viewModel, vc);
        return;
    }
    showMobileVC(std::nullopt, viewModel, vc);
}

void LoginInitializer::selectCountryOfPrefix(VynCoreVYNLoginVM& viewModel, const std::string& prefix) {
    if (selectedPrefix(viewModel) == prefix) {
        return;
    }
    for (const auto& country : viewModel.phoneExtensions()) {
        if (country->prefix() == prefix) {
            viewModel.setSelectedPhoneExtension(country);
            return;
        }
    }
    viewModel.setSelectedPhoneExtension(std::make_shared<VynCoreVYNLoginPhoneCountryVO>(
        std::nullopt, prefix, std::nullopt, false, std::nullopt));
}

void LoginInitializer::dismissLogin(UIViewController& vc) {
    UINavigationController* navigation = vc.navigationController();
    if (navigation == nullptr) {
        return;
    }
    if (navigation->presentingViewController() != nullptr) {
        navigation->dismiss(true);
    } else {
        navigation->popViewController(true);
    }
}

}  // namespace vyn
