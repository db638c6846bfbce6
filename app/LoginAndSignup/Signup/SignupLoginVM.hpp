#pragma once

#include <memory>
#include <optional>
#include <string>

#include "LoginAndSignup/LoginData.hpp"
#include "LoginAndSignup/LoginHeaderViewModel.hpp"
#include "uikit/IndexPath.hpp"
#include "uikit/UITextInputTraits.hpp"
#include "vyncore/VynCoreVYNLoginPhoneCountryVO.hpp"

namespace vyn {

class ZError;

// The sign-up page: the new user's first login id is known, the other one is typed (a number when the
// address is known, an address when the number is) and validated for sign-up.
class SignupLoginVM : public LoginHeaderViewModel {
public:
    SignupLoginVM(LoginData data, std::shared_ptr<VynCoreVYNLoginVM> viewModel);

    const LoginData& data() const { return data_; }
    const std::shared_ptr<VynCoreVYNLoginVM>& viewModel() const { return viewModel_; }
    std::string mobilePrefix() const { return selectedPrefix(*viewModel_); }
    std::optional<std::string> mobileFlag() const;
    std::string textFieldPlaceHolder() const;
    std::string textFieldText() const;
    std::string otherTextFieldPlaceHolder() const;
    UITextInputTraits::UIKeyboardType keyboardType() const;
    std::string textContentType() const;
    std::string actionText() const;
    bool validatePhoneNumber(const std::string& text) const;
    bool validateEmail(const std::string& text) const;
    // The rule of the id being typed: the phone rule when the address is known, the e-mail rule when the
    // number is; nothing passes for another kind.
    bool validateLoginId(const std::string& text) const;
    // The typed id as the server answered for it, once one was sent.
    std::optional<LoginData> newData() const;
    std::shared_ptr<ZError> alreadyRegisteredError(const LoginData& data) const;

    int numberOfMobileExtensionItems() const;
    std::shared_ptr<VynCoreVYNLoginPhoneCountryVO> itemForMobileExtension(const IndexPath& indexPath) const;
    void itemForMobileExtensionSelected(const IndexPath& indexPath);

    // An id that breaks its rule is refused here with the default error.
    void validate(const std::string& loginIdentifier, ZErrorCompletion completionHandler);

    std::optional<std::string> headerText() const override;
    std::optional<NSAttributedString> subHeaderAttributedText() const override;

private:
    LoginData data_;
    std::shared_ptr<VynCoreVYNLoginVM> viewModel_;
    std::optional<std::string> loginId_;
};

}  // namespace vyn
