/*
 * Collects a name and a password, signs the user up and moves on to verifying the phone. Each edit
 * in either field judges both values together, and a tap judges them again before the request. A
 * failed request stores a retry in the error itself, and the sheet showing that error hands it
 * back to the delegate methods at the end, which either run the retry or drop it.
 */
#include "LoginAndSignup/Register/RegisterLoginVC.hpp"

#include "LoginAndSignup/LoginInitializer.hpp"
#include "UIKit/Buttons/ZFlatButton.hpp"
#include "UIKit/Buttons/ZGhostButton.hpp"
#include "UIKit/ErrorView/ZError.hpp"
#include "UIKit/Helper/StackViewExtensions.hpp"
#include "UIKit/Labels/ZAttributedLabel.hpp"
#include "UIKit/TextField/ZTextField.hpp"
#include "UIKit/ViewController/UIViewControllerExtensions.hpp"
#include "UIKit/ZLoader/ZLoaderPresenter.hpp"
#include "uikit/UITextField.hpp"

namespace vyn {

void RegisterLoginVC::viewDidLoad() {
    LoginBaseVC::viewDidLoad();
    setupView();
    config();
}

// The first field takes the name and the second the password, so the phone view, the password
// button and the resend views are not needed.
void RegisterLoginVC::setupView() {
    removeFromStack(*resendTimerLabel());
    removeFromStack(*resendButton());
    removeFromStack(*passwordButton());
    removeFromStack(*mobileLoginTextView());
    textField()->setKeyboard(UITextInputTraits::UIKeyboardType::asciiCapable);
    textField()->textField()->setTextContentType(UITextInputTraits::UITextContentType::name);
    textField()->textField()->setReturnKeyType(UITextInputTraits::UIReturnKeyType::next);
    setupPasswordField(otherTextField());
}

void RegisterLoginVC::config() {
    headerView()->config(*vm_);
    textField()->setPlaceholder(vm_->textFieldPlaceHolder());
    otherTextField()->setPlaceholder(vm_->otherTextFieldPlaceHolder());
    otherTextField()->setHelperText(vm_->otherTextFieldHelperText());
    checkoutButton()->setText(vm_->actionText());
}

void RegisterLoginVC::viewDidAppear(bool animated) {
    LoginBaseVC::viewDidAppear(animated);
    textField()->textField()->becomeFirstResponder();
}

// One valid value is not enough: a good name with a six-character password leaves the button
// disabled, and the seventh character enables it.
void RegisterLoginVC::enableCheckoutButton(const std::string& name, const std::string& pswd) {
    const bool valid = vm_->validateName(name) && vm_->validatePassword(pswd);
    checkoutButton()->setProperties(valid ? ZFlatButtonType::primary : ZFlatButtonType::disabled);
}

bool RegisterLoginVC::textFieldShouldChangeCharactersIn(UITextField& field, NSRange range,
                                                        const std::string& string) {
    const auto text = proposedText(field, range, string);
    // The edited field still holds its old text, so its proposed text is paired with the current
    // text of the other field. Swapping the two arguments would test the password as a name.
    if (&field == textField()->textField().get()) {
        enableCheckoutButton(text, otherTextField()->textField()->text());
        return true;
    }
    if (&field == otherTextField()->textField().get()) {
        enableCheckoutButton(textField()->textField()->text(), text);
        return true;
    }
    // An edit from a field that is neither of the two is refused.
    return false;
}

// Return walks through the form: from the name to the password, and from there it closes the
// keyboard.
bool RegisterLoginVC::textFieldShouldReturn(UITextField& field) {
    if (&field == textField()->textField().get()) {
        otherTextField()->textField()->becomeFirstResponder();
    } else {
        field.resignFirstResponder();
    }
    return true;
}

void RegisterLoginVC::checkoutButtonTapped() {
    const auto name = textField()->textField()->text();
    const auto password = otherTextField()->textField()->text();
    if (!vm_->validateName(name) || !vm_->validatePassword(password)) {
        return;
    }
    otherTextField()->textField()->resignFirstResponder();
    textField()->textField()->resignFirstResponder();
    signup(name, password);
}

// Also the entry point of a retry, which is why the values come in as arguments: a retry sends
// what was first submitted, not what the fields hold by then.
void RegisterLoginVC::signup(const std::string& name, const std::string& password) {
    vm_->signup(name, password,
                whileLoading<RegisterLoginVC>(
                    [name, password](RegisterLoginVC& screen, const std::shared_ptr<ZError>& error) {
                        if (!error) {
                            screen.proceedToVerifyPhoneNumber();
                            return;
                        }
                        // The error keeps the action, so a strong pointer in it would keep the
                        // screen alive for as long as the error exists. If the screen has gone,
                        // the retry does nothing.
                        std::weak_ptr<RegisterLoginVC> weak = screen.self<RegisterLoginVC>();
                        error->setAction([weak, name, password] {
                            if (const auto again = weak.lock()) {
                                again->signup(name, password);
                            }
                        });
                        screen.showError(error, ZSheetType::error, screen.self<RegisterLoginVC>());
                    }));
}

void RegisterLoginVC::proceedToVerifyPhoneNumber() {
    LoginInitializer::showOTPVC(vm_->mobileData(), VynCoreKLPLoginRequestOTP::unverifiedphone(),
                                vm_->viewModel(), *this);
}

void RegisterLoginVC::didTapSecondaryActionButton(RUKErrorView&, const std::shared_ptr<ZError>& error) {
    // Once a tap has taken the action, a further tap on the same error finds none and stops here,
    // so one failure cannot send two retries.
    if (!error || !error->action()) {
        return;
    }
    // The sheet goes first; the retry leaves the record, so nothing holds the password once it has run.
    auto retry = error->action();
    error->setAction(nullptr);
    // The retry runs as the completion of the dismissal, so a new failure does not try to present
    // its sheet while the old one is still up.
    dismissVC(*this, true, std::move(retry));
}

void RegisterLoginVC::didTapCloseButton(ZSheetViewController&, const std::shared_ptr<ZError>& error) {
    // Closing without a retry must clear the action as well, because its closure holds copies of
    // the name and the password.
    if (error) {
        error->setAction(nullptr);
    }
}

}  // namespace vyn
