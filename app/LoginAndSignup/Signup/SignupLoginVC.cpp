/*
 * Completes a sign-up for which one id, e-mail or phone, is already known by asking for the other.
 * The kind of the known id decides nearly every branch: which views stay, which field is read and
 * where errors appear. An edit or a change of country goes through checkTypedId, and a tap goes
 * through typedLoginId and validate to proceedToLogin, which acts on the user type found for the
 * typed id. The view model holds both ids and the chosen country between these steps.
 */
#include "LoginAndSignup/Signup/SignupLoginVC.hpp"

#include "LoginAndSignup/LoginInitializer.hpp"
#include "LoginAndSignup/Mobile/View/CountryDropDownCell.hpp"
#include "UIKit/Buttons/ZFlatButton.hpp"
#include "UIKit/Buttons/ZGhostButton.hpp"
#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/ErrorView/ZError.hpp"
#include "UIKit/Helper/StackViewExtensions.hpp"
#include "UIKit/Labels/ZAttributedLabel.hpp"
#include "UIKit/TextField/ZTextField.hpp"
#include "UIKit/ViewController/UIViewControllerExtensions.hpp"
#include "UIKit/ZLoader/ZLoaderPresenter.hpp"
#include "ZLocalizable.hpp"
#include "uikit/UITextField.hpp"

namespace vyn {

void SignupLoginVC::viewDidLoad() {
    LoginBaseVC::viewDidLoad();
    setupView();
    config();
}

void SignupLoginVC::setupView() {
    removeFromStack(*resendButton());
    removeFromStack(*passwordButton());
    removeFromStack(*resendTimerLabel());
    // isEmail and isPhone speak of the known id, not the typed one. With a known e-mail the first
    // field shows it locked and the phone view takes the input; with a known phone the phone view
    // is locked and the second field takes the e-mail.
    if (vm_->data().isEmail()) {
        textField()->textField()->setEnabled(false);
        textField()->setUserInteractionEnabled(false);
        removeFromStack(*otherTextField());
    } else if (vm_->data().isPhone()) {
        mobileLoginTextView()->setIsEnabled(false);
        mobileLoginTextView()->setUserInteractionEnabled(false);
        otherTextField()->setKeyboard(vm_->keyboardType());
        otherTextField()->textField()->setTextContentType(vm_->textContentType());
        otherTextField()->textField()->setReturnKeyType(UITextInputTraits::UIReturnKeyType::done);
        removeFromStack(*textField());
    }
}

// Branches must match those of setupView, since each one fills just the two views that were left
// in the stack for that kind of id.
void SignupLoginVC::config() {
    headerView()->config(*vm_);
    if (vm_->data().isEmail()) {
        textField()->setPlaceholder(vm_->textFieldPlaceHolder());
        textField()->setText(vm_->textFieldText());
        mobileLoginTextView()->setMobilePlaceHolder(vm_->otherTextFieldPlaceHolder());
        mobileLoginTextView()->setText("");
        mobileLoginTextView()->setMobilePrefix(vm_->mobilePrefix(), vm_->mobileFlag(), true);
    } else if (vm_->data().isPhone()) {
        mobileLoginTextView()->setMobilePlaceHolder(vm_->textFieldPlaceHolder());
        mobileLoginTextView()->setText(vm_->textFieldText());
        mobileLoginTextView()->setMobilePrefix(vm_->mobilePrefix(), vm_->mobileFlag(), false);
        mobileLoginTextView()->setTextColor(ZLabelColor::inactive());
        otherTextField()->setPlaceholder(vm_->otherTextFieldPlaceHolder());
        otherTextField()->setText("");
    }
    checkoutButton()->setText(vm_->actionText());
}

// The keyboard opens on the id still to be typed, as the known one is locked.
void SignupLoginVC::viewDidAppear(bool animated) {
    LoginBaseVC::viewDidAppear(animated);
    if (vm_->data().isEmail()) {
        mobileLoginTextView()->becomeMobileFirstResponder();
    } else if (vm_->data().isPhone()) {
        otherTextField()->textField()->becomeFirstResponder();
    }
}

void SignupLoginVC::enableCheckoutButton(const std::string& text) {
    checkoutButton()->setProperties(vm_->validateLoginId(text) ? ZFlatButtonType::primary
                                                               : ZFlatButtonType::disabled);
}

// A phone number is marked wrong while it is being typed, but an e-mail is not: there an edit just
// clears the last error, and the button alone shows whether the text is valid yet.
void SignupLoginVC::checkTypedId(const std::string& text) {
    if (vm_->data().isEmail()) {
        mobileLoginTextView()->setErrorText(
            vm_->validatePhoneNumber(text) ? std::nullopt
                                           : std::optional(zLocalized(ZLocalizable::enterValidMobileNo)));
    } else {
        otherTextField()->setErrorText(std::nullopt);
    }
    enableCheckoutButton(text);
}

bool SignupLoginVC::textFieldShouldChangeCharactersIn(UITextField& field, NSRange range,
                                                      const std::string& string) {
    // With no known id of either kind there is no telling what is being typed, so the edit is
    // refused.
    if (!vm_->data().isEmail() && !vm_->data().isPhone()) {
        return false;
    }
    const auto text = proposedText(field, range, string);
    checkTypedId(text);
    // A valid phone number is written through the phone view's own setter, and false then stops
    // UIKit from applying the same edit a second time. Text that is not yet valid is left for
    // UIKit to insert.
    if (vm_->data().isEmail() && vm_->validatePhoneNumber(text)) {
        mobileLoginTextView()->setText(text);
        return false;
    }
    return true;
}

bool SignupLoginVC::textFieldShouldReturn(UITextField& field) {
    field.resignFirstResponder();
    return true;
}

// No value means the kind of the known id is unclear, which differs from an empty string, where
// the field is there but nothing has been typed.
std::optional<std::string> SignupLoginVC::typedLoginId() const {
    if (vm_->data().isEmail()) {
        return mobileLoginTextView()->textFieldText();
    }
    if (vm_->data().isPhone()) {
        return otherTextField()->textField()->text();
    }
    return std::nullopt;
}

void SignupLoginVC::checkoutButtonTapped() {
    const auto text = typedLoginId();
    if (!text || !vm_->validateLoginId(*text)) {
        return;
    }
    // Either view may hold the keyboard depending on the known id, so both are told to give it up
    // before the request starts.
    mobileLoginTextView()->resignMobileFirstResponder();
    otherTextField()->textField()->resignFirstResponder();
    validate(*text);
}

// The message goes to the view that was typed in; the phone view also regains the keyboard so that
// the number can be corrected.
void SignupLoginVC::showTypedIdError(const std::string& message) {
    if (vm_->data().isEmail()) {
        mobileLoginTextView()->setErrorText(message);
        mobileLoginTextView()->becomeMobileFirstResponder();
    } else {
        showOtherTextFieldError(message);
    }
}

void SignupLoginVC::validate(const std::string& loginIdentifier) {
    vm_->validate(loginIdentifier, whileLoading<SignupLoginVC>(
                                       [](SignupLoginVC& screen, const std::shared_ptr<ZError>& error) {
                                           if (error) {
                                               screen.showTypedIdError(error->message());
                                           } else {
                                               screen.proceedToLogin();
                                           }
                                       }));
}

void SignupLoginVC::proceedToLogin() {
    // The view model must have stored the typed id's data by now; without it the screen stays as
    // it is.
    const auto newData = vm_->newData();
    if (!newData) {
        return;
    }
    if (newData->userType == VynCoreVYNLoginUserType::theNew()) {
        const auto& known = vm_->data();
        // The phone data is passed first and the e-mail data second, whichever was known. A known
        // e-mail gives (new, known) and a known phone gives (known, new).
        LoginInitializer::showRegisterVC(known.isPhone() ? known : *newData,
                                         known.isEmail() ? known : *newData, vm_->viewModel(), *this);
    } else if (newData->userType == VynCoreVYNLoginUserType::existing()) {
        // This screen is the sheet's delegate, so the button in it comes back to
        // didTapPrimaryActionButton. A user type other than these two leads nowhere.
        showError(vm_->alreadyRegisteredError(*newData), ZSheetType::error, self<SignupLoginVC>());
    }
}

void SignupLoginVC::didTapPrimaryActionButton(RUKErrorView&, const std::shared_ptr<ZError>& error) {
    // The next step waits until the sheet has closed. The closure shares the view model and uses
    // the screen it is handed, and it reads the new data when it runs, not when the button is
    // tapped.
    afterSheetCloses([vm = vm_, error](LoginBaseVC& screen) {
        const auto newData = vm->newData();
        // Of the errors a sheet can show, just the existing-user one continues to login with the
        // typed id.
        if (newData && error && error->code() == RUKErrorCode::iosLoginExistingUser) {
            LoginInitializer::loginIdValidated(*newData, vm->viewModel(), screen);
        }
    });
}

void SignupLoginVC::headerView(LoginHeaderView&, bool) {
    LoginInitializer::editCredentials(vm_->data(), vm_->viewModel(), *this);
}

// The keyboard goes before the country list comes up. The selected look set here is undone on both
// ways out of the list, by a choice or by a tap outside.
void SignupLoginVC::mobileNumberView(MobileNumberView& view) {
    view.resignMobileFirstResponder();
    view.setSelectView(true);
    presentDropDown(mobileLoginTextView());
}

std::shared_ptr<ZTableViewCell> SignupLoginVC::cell(const IndexPath& indexPath, ZTableView& tableView) {
    return countryDropDownCell(tableView, indexPath, vm_->itemForMobileExtension(indexPath).get());
}

void SignupLoginVC::zDropDownViewController(ZDropDownViewController&, const IndexPath& didSelectItemAtIndex) {
    mobileLoginTextView()->setSelectView(false);
    // The choice must be stored first, because the prefix and flag read next come from the view
    // model.
    vm_->itemForMobileExtensionSelected(didSelectItemAtIndex);
    mobileLoginTextView()->setMobilePrefix(vm_->mobilePrefix(), vm_->mobileFlag(), true);
    // The number is judged again after a change of country. An empty field is skipped, so choosing
    // a country before typing does not raise the invalid-number message.
    if (const auto text = typedLoginId(); text && !text->empty()) {
        checkTypedId(*text);
    }
}

void SignupLoginVC::zDropDownViewControllerDidTapOutside(ZDropDownViewController&) {
    mobileLoginTextView()->setSelectView(false);
}

}  // namespace vyn
