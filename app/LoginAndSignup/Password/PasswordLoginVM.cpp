/*
 * Supplies the password page with its localized texts and turns a typed password into the login
 * request. The id in the header and the id in the request both come from displayedLoginId, so the
 * page shows the id that is sent.
 */
#include "LoginAndSignup/Password/PasswordLoginVM.hpp"

#include "UIKit/ErrorView/ZError.hpp"
#include "UIKit/String/StringExtensions.hpp"
#include "VYNApp.hpp"
#include "ZLocalizable.hpp"
#include "foundation/Utf16.hpp"

namespace vyn {

PasswordLoginVM::PasswordLoginVM(LoginData data, std::shared_ptr<VynCoreVYNLoginVM> viewModel)
    : data_(std::move(data)), viewModel_(std::move(viewModel)) {}

std::string PasswordLoginVM::placeHolder() const {
    return zLocalized(ZLocalizable::password);
}

std::string PasswordLoginVM::actionText() const {
    return zLocalized(ZLocalizable::continueText);
}

std::string PasswordLoginVM::textFieldHelperText() const {
    return zLocalized(ZLocalizable::passwordCharLimit);
}

std::string PasswordLoginVM::passwordBtnCtaText() const {
    if (data_.isEmail()) {
        return zLocalized(ZLocalizable::forgotPassword);
    }
    return data_.isPhone() ? zLocalized(ZLocalizable::useOTP) : std::string();
}

// The data must carry its associated identity and the app a base environment by now, as both are
// dereferenced for the request. The handler is either called at once with the default error or
// moved into the request, not both.
void PasswordLoginVM::login(const std::string& password, ZErrorCompletion completionHandler) {
    const auto encoded = base64Password(password);
    if (!encoded) {
        completionHandler(ZError::default_());
        return;
    }
    viewModel_->loginWithPasswordPassword(*encoded, displayedLoginId(data_, *viewModel_),
                                          *data_.userAssociatedIdentity, *VYNApp::baseEnv(), false,
                                          toZErrorCompletion(std::move(completionHandler)));
}

std::optional<std::string> PasswordLoginVM::headerText() const {
    return zLocalized(ZLocalizable::enterPassword);
}

std::optional<NSAttributedString> PasswordLoginVM::subHeaderAttributedText() const {
    const auto edit = zLocalized(ZLocalizable::edit);
    const auto text =
        zLocalized(ZLocalizable::enterPasswordDescWithParams, {displayedLoginId(data_, *viewModel_), edit});
    // The link length is counted in UTF-16 units, as NSAttributedString ranges are. An "é" takes
    // two bytes in UTF-8 but one unit here, so a byte count would overshoot in translated texts.
    return linkedCaption(text, Utf16::fromUtf8(edit).size());
}

}  // namespace vyn
