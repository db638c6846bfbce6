/*
 * Supplies the registration page with its localized texts and checks, and builds the sign-up
 * request from the typed name and password plus the e-mail and phone ids it was constructed with.
 */
#include "LoginAndSignup/Register/RegisterLoginVM.hpp"

#include "UIKit/ErrorView/ZError.hpp"
#include "UIKit/String/StringExtensions.hpp"
#include "VYNApp.hpp"
#include "ZLocalizable.hpp"

namespace vyn {

RegisterLoginVM::RegisterLoginVM(LoginData emailData, LoginData mobileData,
                                 std::shared_ptr<VynCoreVYNLoginVM> viewModel)
    : emailData_(std::move(emailData)),
      mobileData_(std::move(mobileData)),
      viewModel_(std::move(viewModel)) {}

std::string RegisterLoginVM::textFieldPlaceHolder() const {
    return zLocalized(ZLocalizable::fullName);
}

std::string RegisterLoginVM::otherTextFieldPlaceHolder() const {
    return zLocalized(ZLocalizable::password);
}

std::string RegisterLoginVM::otherTextFieldHelperText() const {
    return zLocalized(ZLocalizable::passwordCharLimit);
}

std::string RegisterLoginVM::actionText() const {
    return zLocalized(ZLocalizable::register_);
}

// An empty name is refused before the validator is asked, so the result for it does not rest on
// how the validator treats empty text.
bool RegisterLoginVM::validateName(const std::string& text) const {
    return !text.empty() && validate(text, StringValidator::name()) == ValidatorResponse::valid;
}

void RegisterLoginVM::signup(const std::string& name, const std::string& password,
                             ZErrorCompletion completionHandler) {
    // Without an encoded password no request is made, and the handler gets the default error
    // before this method returns.
    const auto encoded = base64Password(password);
    if (!encoded) {
        completionHandler(ZError::default_());
        return;
    }
    // The prefix is read from the shared login view model at this moment and joined to the phone
    // id without a separator: a prefix "+1" and an id "5550100" would go out as "+15550100". The
    // e-mail id is sent unchanged.
    viewModel_->signUpName(name, emailData_.loginId, selectedPrefix(*viewModel_) + mobileData_.loginId,
                           *encoded, *VYNApp::baseEnv(), false,
                           toZErrorCompletion(std::move(completionHandler)));
}

std::optional<std::string> RegisterLoginVM::headerText() const {
    return zLocalized(ZLocalizable::fillDetails);
}

std::optional<std::string> RegisterLoginVM::subHeaderText() const {
    return zLocalized(ZLocalizable::fillDetailsDesc);
}

}  // namespace vyn
