/*
 * Drives the sign-up step that collects a second login id once the first is known. The kind of the
 * id in data_ selects the opposite kind for the one being typed: a known e-mail asks for a phone
 * number, and the reverse. validate checks the text locally, remembers it in loginId_ and passes
 * it to viewModel_, whose selected country also decides the phone rule and the displayed prefix.
 * From then on newData can pair the remembered id with the status held by viewModel_.
 */
#include "LoginAndSignup/Signup/SignupLoginVM.hpp"

#include "LoginAndSignup/Email/EmailLoginVM.hpp"
#include "UIKit/ErrorView/ZError.hpp"
#include "UIKit/String/StringExtensions.hpp"
#include "VYNApp.hpp"
#include "ZLocalizable.hpp"
#include "foundation/Utf16.hpp"

namespace vyn {

SignupLoginVM::SignupLoginVM(LoginData data, std::shared_ptr<VynCoreVYNLoginVM> viewModel)
    : data_(std::move(data)), viewModel_(std::move(viewModel)) {}

std::optional<std::string> SignupLoginVM::mobileFlag() const {
    return selectedFlag(*viewModel_);
}

std::string SignupLoginVM::textFieldPlaceHolder() const {
    if (data_.isEmail()) {
        return zLocalized(ZLocalizable::emailId);
    }
    return data_.isPhone() ? zLocalized(ZLocalizable::mobileNo) : std::string();
}

std::string SignupLoginVM::textFieldText() const {
    return data_.isEmail() || data_.isPhone() ? data_.loginId : std::string();
}

std::string SignupLoginVM::otherTextFieldPlaceHolder() const {
    if (data_.isEmail()) {
        return zLocalized(ZLocalizable::mobileNo);
    }
    return data_.isPhone() ? zLocalized(ZLocalizable::emailId) : std::string();
}

// The traits serve the id being typed, hence the inversion: a known e-mail gives the number pad.
// Data that is neither e-mail nor phone falls to the e-mail keyboard.
UITextInputTraits::UIKeyboardType SignupLoginVM::keyboardType() const {
    return data_.isEmail() ? UITextInputTraits::UIKeyboardType::asciiCapableNumberPad
                           : UITextInputTraits::UIKeyboardType::emailAddress;
}

std::string SignupLoginVM::textContentType() const {
    return data_.isEmail() ? UITextInputTraits::UITextContentType::telephoneNumber
                           : UITextInputTraits::UITextContentType::emailAddress;
}

std::string SignupLoginVM::actionText() const {
    return zLocalized(ZLocalizable::continueText);
}

// The answer depends on the country selected at the time of the call, so a number that passed may
// fail after itemForMobileExtensionSelected.
bool SignupLoginVM::validatePhoneNumber(const std::string& text) const {
    return matchesSelectedCountry(*viewModel_, text);
}

bool SignupLoginVM::validateEmail(const std::string& text) const {
    return isEmailAddress(text);
}

bool SignupLoginVM::validateLoginId(const std::string& text) const {
    if (data_.isEmail()) {
        return validatePhoneNumber(text);
    }
    return data_.isPhone() && validateEmail(text);
}

std::optional<LoginData> SignupLoginVM::newData() const {
    // Empty until validate has accepted a text; a later refused text leaves the previous id in
    // place.
    if (!loginId_) {
        return std::nullopt;
    }
    return LoginData{viewModel_->userStatus(), viewModel_->associationType(), *loginId_};
}

std::shared_ptr<ZError> SignupLoginVM::alreadyRegisteredError(const LoginData& data) const {
    if (data.isEmail()) {
        return std::make_shared<ZError>(zLocalized(ZLocalizable::emailIdExist),
                                        zLocalized(ZLocalizable::emailIdExistDescWithParam, {data.loginId}),
                                        RUKErrorCode::iosLoginExistingUser);
    }
    if (data.isPhone()) {
        // The prefix is that of the country selected now and is joined without a separator: "+1"
        // and "5550100" give "+15550100".
        return std::make_shared<ZError>(
            zLocalized(ZLocalizable::mobileNoExist),
            zLocalized(ZLocalizable::mobileNoExistDescWithParam, {mobilePrefix() + data.loginId}),
            RUKErrorCode::iosLoginExistingUser);
    }
    return ZError::default_();
}

int SignupLoginVM::numberOfMobileExtensionItems() const {
    return static_cast<int>(viewModel_->phoneExtensions().size());
}

std::shared_ptr<VynCoreVYNLoginPhoneCountryVO> SignupLoginVM::itemForMobileExtension(
    const IndexPath& indexPath) const {
    return countryAt(*viewModel_, indexPath.row);
}

void SignupLoginVM::itemForMobileExtensionSelected(const IndexPath& indexPath) {
    // A row for which no country comes back leaves the current selection as it was.
    if (auto country = itemForMobileExtension(indexPath)) {
        viewModel_->setSelectedPhoneExtension(country);
    }
}

void SignupLoginVM::validate(const std::string& loginIdentifier, ZErrorCompletion completionHandler) {
    if (!validateLoginId(loginIdentifier)) {
        completionHandler(ZError::default_());
        return;
    }
    // Stored before the request goes out, so newData already has the id when the completion
    // handler runs.
    loginId_ = loginIdentifier;
    // data_ must carry a userAssociatedIdentity by now, since it is dereferenced here.
    viewModel_->validateForSignUpLoginId(loginIdentifier, *data_.userAssociatedIdentity, *VYNApp::baseEnv(),
                                         false, toZErrorCompletion(std::move(completionHandler)));
}

std::optional<std::string> SignupLoginVM::headerText() const {
    if (data_.isEmail()) {
        return zLocalized(ZLocalizable::enterMobileNo);
    }
    // For any other kind the result is an empty string, not an empty optional.
    return data_.isPhone() ? zLocalized(ZLocalizable::enterEmailId) : std::string();
}

std::optional<NSAttributedString> SignupLoginVM::subHeaderAttributedText() const {
    const auto edit = zLocalized(ZLocalizable::edit);
    const auto text =
        zLocalized(ZLocalizable::willBeConnectedWithParams, {displayedLoginId(data_, *viewModel_), edit});
    // The length is counted in UTF-16 units, as NSAttributedString ranges are; "é" counts as 1
    // here although it takes 2 bytes in UTF-8.
    return linkedCaption(text, Utf16::fromUtf8(edit).size());
}

}  // namespace vyn
