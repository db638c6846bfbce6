/*
 * Runs the one-time-password page as a loop: loading it requests a code, success starts a
 * countdown, and failure or the countdown's end brings up the resend button, which requests a code
 * again. Typing is limited to the code's length and sets the look of the checkout button. A
 * checkout tap sends the code to the server, and a correct one hands control to the login
 * coordinator.
 */
#include "LoginAndSignup/OTP/OtpLoginVC.hpp"

#include "LoginAndSignup/LoginInitializer.hpp"
#include "UIKit/Buttons/ZFlatButton.hpp"
#include "UIKit/Buttons/ZGhostButton.hpp"
#include "UIKit/ErrorView/ZError.hpp"
#include "UIKit/Helper/StackViewExtensions.hpp"
#include "UIKit/Labels/ZAttributedLabel.hpp"
#include "UIKit/TextField/ZTextField.hpp"
#include "UIKit/UIViews/UIViewAnimations.hpp"
#include "UIKit/ZLoader/ZLoaderPresenter.hpp"
#include "foundation/TextCase.hpp"
#include "uikit/UITextField.hpp"

namespace vyn {

namespace {

constexpr int kResendSeconds = 30;

}  // namespace

void OtpLoginVC::viewDidLoad() {
    LoginBaseVC::viewDidLoad();
    setupView();
    config();
    // Comes last, so that the answer finds the views and their texts already set up.
    getOTP();
}

void OtpLoginVC::setupView() {
    // This page types into textField() alone, so the other two inherited inputs leave the stack.
    removeFromStack(*mobileLoginTextView());
    removeFromStack(*otherTextField());
    textField()->setKeyboard(UITextInputTraits::UIKeyboardType::asciiCapableNumberPad);
    // Lets iOS offer a code received by message as a keyboard suggestion.
    textField()->textField()->setTextContentType(UITextInputTraits::UITextContentType::oneTimeCode);
}

void OtpLoginVC::config() {
    headerView()->config(*vm_);
    textField()->setPlaceholder(vm_->placeHolder());
    resendButton()->setText(vm_->resendBtnCtaText());
    if (vm_->showPasswordButton()) {
        zShow(*passwordButton(), true);
        passwordButton()->setText(vm_->passwordBtnCtaText());
    } else {
        removeFromStack(*passwordButton());
    }
    checkoutButton()->setText(vm_->actionText());
    // Both stay hidden until the first request is answered, so a second code cannot be asked for
    // from here while the first is on its way.
    zHide(*resendButton(), false);
    zHide(*resendTimerLabel(), false);
    resendButton()->addTarget(this, &OtpLoginVC::resendButtonTapped, UIControl::Event::touchUpInside);
    passwordButton()->addTarget(this, &OtpLoginVC::passwordButtonTapped, UIControl::Event::touchUpInside);
}

void OtpLoginVC::viewDidAppear(bool animated) {
    LoginBaseVC::viewDidAppear(animated);
    textField()->textField()->becomeFirstResponder();
}

void OtpLoginVC::getOTP() {
    vm_->getOTP(whileLoading<OtpLoginVC>([](OtpLoginVC& screen, const std::shared_ptr<ZError>& error) {
        if (error) {
            // Without a running countdown the only way on is to ask again.
            screen.textField()->setErrorText(error->message());
            screen.showResendButton();
        } else {
            screen.startTimer();
        }
    }));
}

void OtpLoginVC::startTimer() {
    zHide(*resendButton(), false);
    zShow(*resendTimerLabel(), false);
    // The first tick comes at once and already counts, so the label runs from 0:29 down to 0:0.
    // Each successful request makes a new timer, and a released one cancels its source in its
    // destructor.
    timer_ = std::make_shared<RUKTimer>(0, kResendSeconds);
    std::weak_ptr<OtpLoginVC> weak = self<OtpLoginVC>();
    // The screen owns the timer and the timer owns this callback, so a strong pointer would keep
    // both alive. It is set before newValue because that call starts the ticking.
    timer_->setTimeout([weak] {
        if (const auto screen = weak.lock()) {
            screen->showResendButton();
        }
    });
    timer_->newValue([weak](int minutes, int seconds) {
        if (const auto screen = weak.lock()) {
            screen->resendTimerLabel()->setAttributedText(screen->vm_->timerText(minutes, seconds));
        }
    });
}

void OtpLoginVC::showResendButton() {
    zShow(*resendButton(), false);
    zHide(*resendTimerLabel(), false);
}

void OtpLoginVC::resendButtonTapped() {
    getOTP();
}

void OtpLoginVC::passwordButtonTapped() {
    LoginInitializer::showPasswordVC(vm_->data(), vm_->viewModel(), *this);
}

void OtpLoginVC::enableCheckoutButton(const std::string& text) {
    checkoutButton()->setProperties(vm_->validateOTP(text) ? ZFlatButtonType::primary
                                                           : ZFlatButtonType::disabled);
}

bool OtpLoginVC::textFieldShouldChangeCharactersIn(UITextField& field, NSRange range,
                                                   const std::string& string) {
    // The field still holds the old text at this point, so the length and the button are judged by
    // the text as it would become.
    const auto text = proposedText(field, range, string);
    textField()->setErrorText(std::nullopt);
    // An edit that is too long is refused whole: with "12345" in the field, pasting "67" would
    // make seven characters and changes nothing, while typing "6" is accepted.
    if (TextCase::characterCount(text) > OtpLoginVM::otpLength) {
        return false;
    }
    enableCheckoutButton(text);
    return true;
}

void OtpLoginVC::checkoutButtonTapped() {
    const auto otp = textField()->textField()->text();
    // Checked here as well, so an incomplete code is not sent whatever state the button is in.
    if (!vm_->validateOTP(otp)) {
        return;
    }
    textField()->textField()->resignFirstResponder();
    verifyOTP(otp);
}

void OtpLoginVC::verifyOTP(const std::string& otp) {
    vm_->verifyOTP(otp,
                   whileLoading<OtpLoginVC>([](OtpLoginVC& screen, const std::shared_ptr<ZError>& error) {
                       if (error) {
                           screen.showTextFieldError(error->message());
                       } else {
                           LoginInitializer::userLoggedInSuccessfully(screen.vm_->viewModel(), screen);
                       }
                   }));
}

void OtpLoginVC::headerView(LoginHeaderView&, bool) {
    // Outside a login the header has no edit text to offer, so a tap on it does nothing.
    if (vm_->showPasswordButton()) {
        LoginInitializer::editCredentials(vm_->data(), vm_->viewModel(), *this);
    }
}

}  // namespace vyn
