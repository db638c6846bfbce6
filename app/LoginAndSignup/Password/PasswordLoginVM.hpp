#pragma once

#include <memory>
#include <optional>
#include <string>

#include "LoginAndSignup/LoginData.hpp"
#include "LoginAndSignup/LoginHeaderViewModel.hpp"
#include "foundation/TextCase.hpp"

namespace vyn {

// The password page: the password rule (more than six characters), the texts of the page and the login.
class PasswordLoginVM : public LoginHeaderViewModel {
public:
    static constexpr std::size_t minPasswordLength = 6;

    PasswordLoginVM(LoginData data, std::shared_ptr<VynCoreVYNLoginVM> viewModel);

    const LoginData& data() const { return data_; }
    const std::shared_ptr<VynCoreVYNLoginVM>& viewModel() const { return viewModel_; }
    std::string placeHolder() const;
    std::string actionText() const;
    std::string textFieldHelperText() const;
    // "Forgot Password" for an e-mail id, "Use OTP" for a phone id, empty otherwise.
    std::string passwordBtnCtaText() const;
    bool validatePassword(const std::string& text) const {
        return TextCase::characterCount(text) > minPasswordLength;
    }
    // Sends the password in its Base64 form; a password without one is refused here with the default error.
    void login(const std::string& password, ZErrorCompletion completionHandler);

    std::optional<std::string> headerText() const override;
    std::optional<NSAttributedString> subHeaderAttributedText() const override;

private:
    LoginData data_;
    std::shared_ptr<VynCoreVYNLoginVM> viewModel_;
};

}  // namespace vyn
