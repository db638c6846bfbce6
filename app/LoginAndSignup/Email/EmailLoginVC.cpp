/*
 * Drives the e-mail step of login by cutting the shared login page down to one field and a
 * Continue button, and keeping that button in step with the text. A tap sends the address through
 * the view model, and the answer either shows an error on the field, offers registration to a new
 * user or hands a known one to LoginInitializer. The view model keeps the address that was sent,
 * and the steps after validation read it back through data().
 */
#include "LoginAndSignup/Email/EmailLoginVC.hpp"

#include "LoginAndSignup/LoginInitializer.hpp"
#include "UIKit/Buttons/ZFlatButton.hpp"
#include "UIKit/Buttons/ZGhostButton.hpp"
#include "UIKit/ErrorView/ZError.hpp"
#include "UIKit/Helper/StackViewExtensions.hpp"
#include "UIKit/Labels/ZAttributedLabel.hpp"
#include "UIKit/TextField/ZTextField.hpp"
#include "UIKit/ViewController/UIViewControllerExtensions.hpp"
#include "UIKit/ZLoader/ZLoaderPresenter.hpp"
#include "ZLocalizable.hpp"
#include "uikit/UITextField.hpp"

namespace vyn {

void EmailLoginVC::viewDidLoad() {
    LoginBaseVC::viewDidLoad();
    setupView();
    config();
}

void EmailLoginVC::setupView() {
    removeFromStack(*mobileLoginTextView());
    removeFromStack(*otherTextField());
    removeFromStack(*resendTimerLabel());
    removeFromStack(*resendButton());
    removeFromStack(*passwordButton());
    textField()->setKeyboard(UITextInputTraits::UIKeyboardType::emailAddress);
    textField()->textField()->setTextContentType(UITextInputTraits::UITextContentType::emailAddress);
    textField()->textField()->setReturnKeyType(UITextInputTraits::UIReturnKeyType::done);
}

void EmailLoginVC::config() {
    headerView()->config(*vm_);
    textField()->setPlaceholder(vm_->placeHolder());
    textField()->setText(vm_->textFieldText());
    checkoutButton()->setText(vm_->actionText());
    // Text set from code does not pass through textFieldShouldChangeCharactersIn, so a prefilled
    // address has to be judged here.
    if (vm_->isEditing()) {
        enableCheckoutButton(vm_->textFieldText());
    }
}

void EmailLoginVC::viewDidAppear(bool animated) {
    LoginBaseVC::viewDidAppear(animated);
    textField()->textField()->becomeFirstResponder();
}

void EmailLoginVC::enableCheckoutButton(const std::string& text) {
    checkoutButton()->setProperties(vm_->validateEmail(text) ? ZFlatButtonType::primary
                                                             : ZFlatButtonType::disabled);
}

bool EmailLoginVC::textFieldShouldChangeCharactersIn(UITextField& field, NSRange range,
                                                     const std::string& string) {
    // The error spoke of the text before this edit, so it goes as soon as that text changes.
    textField()->setErrorText(std::nullopt);
    enableCheckoutButton(proposedText(field, range, string));
    return true;
}

bool EmailLoginVC::textFieldShouldReturn(UITextField& field) {
    field.resignFirstResponder();
    return true;
}

void EmailLoginVC::checkoutButtonTapped() {
    const auto text = textField()->textField()->text();
    // Checked again at the tap: a malformed address ends here in silence, where the view model's
    // validate() would answer with the default error.
    if (!vm_->validateEmail(text)) {
        return;
    }
    textField()->textField()->resignFirstResponder();
    vm_->validate(text,
                  whileLoading<EmailLoginVC>([](EmailLoginVC& screen, const std::shared_ptr<ZError>& error) {
                      if (error) {
                          screen.showTextFieldError(error->message());
                      } else {
                          screen.proceedToLogin();
                      }
                  }));
}

void EmailLoginVC::proceedToLogin() {
    const auto data = vm_->data();
    // validate() stores the address before it sends the request, so data() has a value once an
    // answer has come.
    if (!data) {
        return;
    }
    if (data->userType == VynCoreVYNLoginUserType::theNew()) {
        offerRegistration(zLocalized(ZLocalizable::newHereEmailWithParams, {data->loginId}));
        return;
    }
    LoginInitializer::loginIdValidated(*data, vm_->viewModel(), *this);
}

// The login data is read from the view model again at the tap, not carried along with the sheet.
void EmailLoginVC::didTapPrimaryActionButton(RUKErrorView&, const std::shared_ptr<ZError>& error) {
    registerAfterSheet(error, vm_->data(), vm_->viewModel());
}

}  // namespace vyn
