/*
 * Runs the password step of a login on the views inherited from LoginBaseVC. Each edit is judged
 * by the text it would leave behind and switches the button; a tap judges the password once more
 * before the view model sends it. Success passes the shared login view model on to
 * LoginInitializer, while a failure is shown on the field until the next edit clears it. The
 * second button leaves for a one-time password instead.
 */
#include "LoginAndSignup/Password/PasswordLoginVC.hpp"

#include "LoginAndSignup/LoginInitializer.hpp"
#include "UIKit/Buttons/ZFlatButton.hpp"
#include "UIKit/Buttons/ZGhostButton.hpp"
#include "UIKit/ErrorView/ZError.hpp"
#include "UIKit/Helper/StackViewExtensions.hpp"
#include "UIKit/Labels/ZAttributedLabel.hpp"
#include "UIKit/TextField/ZTextField.hpp"
#include "UIKit/ZLoader/ZLoaderPresenter.hpp"
#include "uikit/UITextField.hpp"

namespace vyn {

void PasswordLoginVC::viewDidLoad() {
    LoginBaseVC::viewDidLoad();
    setupView();
    config();
}

// The base screen carries more views than this page needs, so the spare ones leave the stack and
// the first field becomes the password field.
void PasswordLoginVC::setupView() {
    removeFromStack(*mobileLoginTextView());
    removeFromStack(*otherTextField());
    removeFromStack(*resendButton());
    removeFromStack(*resendTimerLabel());
    setupPasswordField(textField());
    passwordButton()->addTarget(this, &PasswordLoginVC::useOtpButtonTapped, UIControl::Event::touchUpInside);
}

void PasswordLoginVC::config() {
    headerView()->config(*vm_);
    textField()->setPlaceholder(vm_->placeHolder());
    textField()->setHelperText(vm_->textFieldHelperText());
    passwordButton()->setText(vm_->passwordBtnCtaText());
    checkoutButton()->setText(vm_->actionText());
}

void PasswordLoginVC::viewDidAppear(bool animated) {
    LoginBaseVC::viewDidAppear(animated);
    textField()->textField()->becomeFirstResponder();
}

void PasswordLoginVC::enableCheckoutButton(const std::string& text) {
    checkoutButton()->setProperties(vm_->validatePassword(text) ? ZFlatButtonType::primary
                                                                : ZFlatButtonType::disabled);
}

bool PasswordLoginVC::textFieldShouldChangeCharactersIn(UITextField& field, NSRange range,
                                                        const std::string& string) {
    textField()->setErrorText(std::nullopt);
    // UIKit asks before it applies an edit, so the field still holds the old text and the rule
    // must run on the proposed one. A seventh character turns the button primary at once; deleting
    // back to six disables it.
    enableCheckoutButton(proposedText(field, range, string));
    return true;
}

bool PasswordLoginVC::textFieldShouldReturn(UITextField& field) {
    field.resignFirstResponder();
    return true;
}

void PasswordLoginVC::checkoutButtonTapped() {
    const auto password = textField()->textField()->text();
    // The rule is checked here too, so sending does not depend on the state of the button.
    if (!vm_->validatePassword(password)) {
        return;
    }
    textField()->textField()->resignFirstResponder();
    vm_->login(password, whileLoading<PasswordLoginVC>([](PasswordLoginVC& screen,
                                                          const std::shared_ptr<ZError>& error) {
                   if (error) {
                       screen.showTextFieldError(error->message());
                   } else {
                       LoginInitializer::userLoggedInSuccessfully(screen.vm_->viewModel(), screen);
                   }
               }));
}

// The kind of id picks the request type. An id that is neither e-mail nor phone opens nothing, in
// step with the empty button text the view model gives for it.
void PasswordLoginVC::useOtpButtonTapped() {
    const auto& data = vm_->data();
    if (data.isEmail()) {
        LoginInitializer::showOTPVC(data, VynCoreKLPLoginRequestOTP::forgotpassword(), vm_->viewModel(),
                                    *this);
    } else if (data.isPhone()) {
        LoginInitializer::showOTPVC(data, VynCoreKLPLoginRequestOTP::otplogin(), vm_->viewModel(), *this);
    }
}

void PasswordLoginVC::headerView(LoginHeaderView&, bool) {
    LoginInitializer::editCredentials(vm_->data(), vm_->viewModel(), *this);
}

}  // namespace vyn
