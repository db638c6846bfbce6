#pragma once

#include <memory>
#include <optional>
#include <string>

#include "LoginAndSignup/LoginData.hpp"
#include "LoginAndSignup/LoginHeaderViewModel.hpp"

namespace vyn {

// The e-mail page: the address's form and its validation with the server.
class EmailLoginVM : public LoginHeaderViewModel {
public:
    EmailLoginVM(std::optional<std::string> emailId, std::shared_ptr<VynCoreVYNLoginVM> viewModel);

    const std::shared_ptr<VynCoreVYNLoginVM>& viewModel() const { return viewModel_; }
    std::string placeHolder() const;
    std::string actionText() const;
    std::string textFieldText() const { return emailId_.value_or(""); }
    bool isEditing() const { return emailId_.has_value(); }
    bool validateEmail(const std::string& text) const;
    // The address as the server answered for it, once one was sent.
    std::optional<LoginData> data() const;
    // An address that breaks the rule is refused here with the default error.
    void validate(const std::string& emailId, ZErrorCompletion completionHandler);

    std::optional<std::string> headerText() const override;
    std::optional<std::string> subHeaderText() const override;

private:
    std::optional<std::string> emailId_;
    std::shared_ptr<VynCoreVYNLoginVM> viewModel_;
};

// The form of an e-mail address, the whole text against the kit's e-mail rule.
bool isEmailAddress(const std::string& text);

}  // namespace vyn
