#pragma once

#include <memory>

#include "LoginAndSignup/LoginBaseVC.hpp"
#include "LoginAndSignup/Password/PasswordLoginVM.hpp"

namespace vyn {

class ZImageView;

// The password page: a hidden password with an eye toggle, Continue from seven characters on, and the way
// over to a one-time password ("Forgot Password" or "Use OTP").
class PasswordLoginVC : public LoginBaseVC {
public:
    explicit PasswordLoginVC(std::shared_ptr<PasswordLoginVM> vm);
    const std::shared_ptr<PasswordLoginVM>& vm() const { return vm_; }
    const std::shared_ptr<ZImageView>& trailingView() const { return trailingView_; }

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
    void passwordSeeViewTapped();

private:
    void setupView();
    void config();
    void setSeePasswordImage();

    std::shared_ptr<PasswordLoginVM> vm_;
    std::shared_ptr<ZImageView> trailingView_;
};

}  // namespace vyn
