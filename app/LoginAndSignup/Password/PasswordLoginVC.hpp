#pragma once

#include <memory>

#include "LoginAndSignup/LoginBaseVC.hpp"
#include "LoginAndSignup/Password/PasswordLoginVM.hpp"

namespace vyn {

// The password page: a hidden password with an eye toggle, Continue from seven characters on, and the way
// over to a one-time password ("Forgot Password" or "Use OTP").
class PasswordLoginVC : public LoginBaseVC {
public:
    explicit PasswordLoginVC(std::shared_ptr<PasswordLoginVM> vm) : vm_(std::move(vm)) {}
    const std::shared_ptr<PasswordLoginVM>& vm() const { return vm_; }

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void checkoutButtonTapped() override;
    void enableCheckoutButton(const std::string& text) override;
    bool textFieldShouldChangeCharactersIn(UITextField& field, NSRange range,
                                           const std::string& string) override;
    bool textFieldShouldReturn(UITextField& field) override;
    using LoginBaseVC::headerView;
    void headerView(LoginHeaderView& view, bool didTapOnAttributedLabel) override;
    void useOtpButtonTapped();

private:
    void setupView();
    void config();

    std::shared_ptr<PasswordLoginVM> vm_;
};

}  // namespace vyn
