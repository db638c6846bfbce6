/*
 * Holds the login id, identity and request code of one password round and passes the same three to
 * both the sending and the checking of the code. The request code also decides whether the page
 * offers the password button and the edit link. Captions are localized with their parameters first
 * and styled afterwards.
 */
#include "LoginAndSignup/OTP/OtpLoginVM.hpp"

#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/Labels/AttributedStringExtensions.hpp"
#include "VYNApp.hpp"
#include "ZLocalizable.hpp"
#include "foundation/Utf16.hpp"

namespace vyn {

OtpLoginVM::OtpLoginVM(LoginData data, std::shared_ptr<VynCoreKLPLoginRequestOTP> requestCode,
                       std::shared_ptr<VynCoreVYNLoginVM> viewModel)
    : data_(std::move(data)),
      requestCode_(requestCode ? std::move(requestCode) : VynCoreKLPLoginRequestOTP::otplogin()),
      viewModel_(std::move(viewModel)) {}

std::string OtpLoginVM::placeHolder() const {
    return zLocalized(ZLocalizable::otp);
}

std::string OtpLoginVM::actionText() const {
    return zLocalized(ZLocalizable::continueText);
}

std::string OtpLoginVM::passwordBtnCtaText() const {
    return zLocalized(ZLocalizable::usePassword);
}

std::string OtpLoginVM::resendBtnCtaText() const {
    return zLocalized(ZLocalizable::resendOtp);
}

NSMutableAttributedString OtpLoginVM::timerText(int min, int sec) const {
    // The parts are not padded with zeros: 0 minutes and 5 seconds read "0:5".
    const auto time = std::to_string(min) + ":" + std::to_string(sec);
    NSMutableAttributedString text(zLocalized(ZLocalizable::resendOTPTimerWithParams, {time}));
    const auto whole = fullRange(text);
    addProperties(text, ZLabelColor::inactive(), ZFontType::body2, whole);
    // Colours the tail of the text, so the localized string must end with the time. For "0:29"
    // that is the last four units; digits and the colon take one byte and one UTF-16 unit each, so
    // size() fits the range.
    addColor(text, ZLabelColor::primary(), NSRange{whole.length - time.size(), time.size()});
    return text;
}

void OtpLoginVM::getOTP(ZErrorCompletion completionHandler) {
    // The associated identity is dereferenced unchecked here and in verifyOTP, so the login data
    // must carry one.
    viewModel_->getOTPLoginId(data_.loginId, *data_.userAssociatedIdentity, *requestCode_, *VYNApp::baseEnv(),
                              false, toZErrorCompletion(std::move(completionHandler)));
}

void OtpLoginVM::verifyOTP(const std::string& otp, ZErrorCompletion completionHandler) {
    viewModel_->verifyOTPOtp(otp, data_.loginId, *data_.userAssociatedIdentity, *requestCode_,
                             *VYNApp::baseEnv(), false, toZErrorCompletion(std::move(completionHandler)));
}

std::optional<std::string> OtpLoginVM::headerText() const {
    return zLocalized(ZLocalizable::enterOTPDesc);
}

std::optional<NSAttributedString> OtpLoginVM::subHeaderAttributedText() const {
    const auto edit = showPasswordButton() ? zLocalized(ZLocalizable::edit) : std::string();
    const auto text =
        zLocalized(ZLocalizable::otpSentWithParams, {displayedLoginId(data_, *viewModel_), edit});
    // The link's length is counted in UTF-16 units, as attributed ranges are: an "é" is two bytes
    // in UTF-8 but one unit. An empty edit text gives length 0.
    return linkedCaption(text, Utf16::fromUtf8(edit).size());
}

}  // namespace vyn
