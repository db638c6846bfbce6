/*
 * Supplies the e-mail page's texts, judges the form of an address and sends a well-formed one for
 * validation through the login view model it was given. The address is kept here while the user
 * status and association type stay in that model, and data() joins them at the moment of the call.
 */
#include "LoginAndSignup/Email/EmailLoginVM.hpp"

#include "UIKit/ErrorView/ZError.hpp"
#include "UIKit/String/StringExtensions.hpp"
#include "VYNApp.hpp"
#include "ZLocalizable.hpp"

namespace vyn {

bool isEmailAddress(const std::string& text) {
    return validate(text, StringValidator::email()) == ValidatorResponse::valid;
}

EmailLoginVM::EmailLoginVM(std::optional<std::string> emailId, std::shared_ptr<VynCoreVYNLoginVM> viewModel)
    : emailId_(std::move(emailId)), viewModel_(std::move(viewModel)) {}

std::string EmailLoginVM::placeHolder() const {
    return zLocalized(ZLocalizable::emailId);
}

std::string EmailLoginVM::actionText() const {
    return zLocalized(ZLocalizable::continueText);
}

bool EmailLoginVM::validateEmail(const std::string& text) const {
    return isEmailAddress(text);
}

std::optional<LoginData> EmailLoginVM::data() const {
    // The constructor can set the address as well as validate(), so a value alone does not tell
    // that the server has answered.
    if (!emailId_) {
        return std::nullopt;
    }
    return LoginData{viewModel_->userStatus(), viewModel_->associationType(), *emailId_};
}

void EmailLoginVM::validate(const std::string& emailId, ZErrorCompletion completionHandler) {
    if (!validateEmail(emailId)) {
        completionHandler(ZError::default_());
        return;
    }
    // Stored before the request so that the completion can already call data(). It stays stored
    // when the request fails.
    emailId_ = emailId;
    viewModel_->validateEmailEmailId(emailId, *VYNApp::baseEnv(), false,
                                     toZErrorCompletion(std::move(completionHandler)));
}

std::optional<std::string> EmailLoginVM::headerText() const {
    return zLocalized(ZLocalizable::enterEmailId);
}

std::optional<std::string> EmailLoginVM::subHeaderText() const {
    return zLocalized(ZLocalizable::verifyEmailDesc);
}

}  // namespace vyn
