#include "LoginAndSignup/Password/PasswordLoginVC.hpp"

#include "LoginAndSignup/LoginInitializer.hpp"
#include "UIKit/Buttons/ZFlatButton.hpp"
#include "UIKit/Buttons/ZGhostButton.hpp"
#include "UIKit/ErrorView/ZError.hpp"
#include "UIKit/Helper/ImageConfig.hpp"
#include "UIKit/Helper/StackViewExtensions.hpp"
#include "UIKit/ImageView/ZImageView.hpp"
#include "UIKit/Labels/ZAttributedLabel.hpp"
#include "UIKit/TextField/ZTextField.hpp"
#include "UIKit/ZLoader/ZLoaderPresenter.hpp"
#include "uikit/UITapGestureRecognizer.hpp"
#include "uikit/UITextField.hpp"

namespace vyn {

namespace {

constexpr CGFloat kEyeSize = 24;

}  // namespace

PasswordLoginVC::PasswordLoginVC(std::shared_ptr<PasswordLoginVM> vm)
    : vm_(std::move(vm)), trailingView_(std::make_shared<ZImageView>()) {}

void PasswordLoginVC::viewDidLoad() {
    LoginBaseVC::viewDidLoad();
    setupView();
    config();
}

void PasswordLoginVC::setupView() {
    removeFromStack(*mobileLoginTextView());
    removeFromStack(*otherTextField());
    removeFromStack(*resendButton());
    removeFromStack(*resendTimerLabel());
    textField()->setKeyboard(UITextInputTraits::UIKeyboardType::asciiCapable);
    const auto& field = textField()->textField();
    field->setSecureTextEntry(true);
    field->setTextContentType(UITextInputTraits::UITextContentType::password);
    field->setReturnKeyType(UITextInputTraits::UIReturnKeyType::done);
    passwordButton()->addTarget(this, &PasswordLoginVC::useOtpButtonTapped, UIControl::Event::touchUpInside);
    // The field sizes its trailing view by the view's frame: the eye keeps the icon size.
    trailingView_->setFrame(CGRect(0, 0, kEyeSize, kEyeSize));
    setSeePasswordImage();
    textField()->setTrailing(trailingView_);
    trailingView_->addGestureRecognizer(
        std::make_shared<UITapGestureRecognizer>(this, &PasswordLoginVC::passwordSeeViewTapped));
    trailingView_->setUserInteractionEnabled(true);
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

void PasswordLoginVC::setSeePasswordImage() {
    trailingView_->setImage(textField()->textField()->isSecureTextEntry()
                                ? ImageConfig::loginPasswordEyeClose()
                                : ImageConfig::loginPasswordEyeOpen());
}

void PasswordLoginVC::passwordSeeViewTapped() {
    const auto& field = textField()->textField();
    field->setSecureTextEntry(!field->isSecureTextEntry());
    setSeePasswordImage();
}

void PasswordLoginVC::enableCheckoutButton(const std::string& text) {
    checkoutButton()->setProperties(vm_->validatePassword(text) ? ZFlatButtonType::primary
                                                                : ZFlatButtonType::disabled);
}

bool PasswordLoginVC::textFieldShouldChangeCharactersIn(UITextField& field, NSRange range,
                                                        const std::string& string) {
    textField()->setErrorText(std::nullopt);
    enableCheckoutButton(proposedText(field, range, string));
    return true;
}

bool PasswordLoginVC::textFieldShouldReturn(UITextField& field) {
    field.resignFirstResponder();
    return true;
}

void PasswordLoginVC::checkoutButtonTapped() {
    const auto password = textField()->textField()->text();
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
