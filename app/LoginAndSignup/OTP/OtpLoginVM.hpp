#pragma once

#include <memory>
#include <optional>
#include <string>

#include "LoginAndSignup/LoginData.hpp"
#include "LoginAndSignup/LoginHeaderViewModel.hpp"
#include "foundation/TextCase.hpp"
#include "vyncore/VynCoreKLPLoginRequestOTP.hpp"

namespace vyn {

// The one-time-password page: sends the code for the login id, checks it, and the texts of the page. The
// request code says why the code is sent; only a login offers the password and the "edit" link.
class OtpLoginVM : public LoginHeaderViewModel {
public:
    static constexpr std::size_t otpLength = 6;

    OtpLoginVM(LoginData data, std::shared_ptr<VynCoreKLPLoginRequestOTP> requestCode,
               std::shared_ptr<VynCoreVYNLoginVM> viewModel);

    const LoginData& data() const { return data_; }
    const std::shared_ptr<VynCoreKLPLoginRequestOTP>& requestCode() const { return requestCode_; }
    const std::shared_ptr<VynCoreVYNLoginVM>& viewModel() const { return viewModel_; }
    std::string placeHolder() const;
    std::string actionText() const;
    std::string passwordBtnCtaText() const;
    std::string resendBtnCtaText() const;
    bool showPasswordButton() const { return requestCode_ == VynCoreKLPLoginRequestOTP::otplogin(); }
    bool validateOTP(const std::string& text) const { return TextCase::characterCount(text) == otpLength; }
    // "Resend OTP in m:s", the time in the primary colour.
    NSMutableAttributedString timerText(int min, int sec) const;

    void getOTP(ZErrorCompletion completionHandler);
    void verifyOTP(const std::string& otp, ZErrorCompletion completionHandler);

    std::optional<std::string> headerText() const override;
    std::optional<NSAttributedString> subHeaderAttributedText() const override;

private:
    LoginData data_;
    std::shared_ptr<VynCoreKLPLoginRequestOTP> requestCode_;
    std::shared_ptr<VynCoreVYNLoginVM> viewModel_;
};

}  // namespace vyn
