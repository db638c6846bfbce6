#pragma once

#include <memory>
#include <optional>
#include <string>

#include "LoginAndSignup/LoginData.hpp"
#include "LoginAndSignup/LoginHeaderViewModel.hpp"
#include "foundation/TextCase.hpp"

namespace vyn {

// The registration page: name and password for the two validated ids, and the sign-up request.
class RegisterLoginVM : public LoginHeaderViewModel {
public:
    static constexpr std::size_t minPasswordLength = 6;

    RegisterLoginVM(LoginData emailData, LoginData mobileData, std::shared_ptr<VynCoreVYNLoginVM> viewModel);

    const LoginData& mobileData() const { return mobileData_; }
    const std::shared_ptr<VynCoreVYNLoginVM>& viewModel() const { return viewModel_; }
    std::string textFieldPlaceHolder() const;
    std::string otherTextFieldPlaceHolder() const;
    std::string otherTextFieldHelperText() const;
    std::string actionText() const;
    bool validatePassword(const std::string& text) const {
        return TextCase::characterCount(text) > minPasswordLength;
    }
    bool validateName(const std::string& text) const;
    // The password travels in its Base64 form and the phone with the selected country's prefix.
    void signup(const std::string& name, const std::string& password, ZErrorCompletion completionHandler);

    std::optional<std::string> headerText() const override;
    std::optional<std::string> subHeaderText() const override;

private:
    LoginData emailData_;
    LoginData mobileData_;
    std::shared_ptr<VynCoreVYNLoginVM> viewModel_;
};

}  // namespace vyn
