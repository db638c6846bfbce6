#pragma once

#include <memory>

#include "LoginAndSignup/LoginBaseVC.hpp"
#include "LoginAndSignup/OTP/OtpLoginVM.hpp"
#include "LoginAndSignup/OTP/RUKTimer.hpp"

namespace vyn {

// The one-time-password page: asks for the code on load, counts 30 s down before "Resend OTP", takes up to
// six characters and sends exactly six for the check; a login goes on through the coordinator.
class OtpLoginVC : public LoginBaseVC {
public:
    explicit OtpLoginVC(std::shared_ptr<OtpLoginVM> vm) : vm_(std::move(vm)) {}
    const std::shared_ptr<OtpLoginVM>& vm() const { return vm_; }
    const std::shared_ptr<RUKTimer>& timer() const { return timer_; }

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void checkoutButtonTapped() override;
    void enableCheckoutButton(const std::string& text) override;
    bool textFieldShouldChangeCharactersIn(UITextField& field, NSRange range,
                                           const std::string& string) override;
    using LoginBaseVC::headerView;
    void headerView(LoginHeaderView& view, bool didTapOnAttributedLabel) override;
    void resendButtonTapped();
    void passwordButtonTapped();

private:
    void setupView();
    void config();
    void getOTP();
    void startTimer();
    void showResendButton();
    void verifyOTP(const std::string& otp);

    std::shared_ptr<OtpLoginVM> vm_;
    std::shared_ptr<RUKTimer> timer_;
};

}  // namespace vyn
