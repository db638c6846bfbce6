/*
 * Runs the mobile-number step of login: it checks the number while the user types, has the view
 * model validate it with the server and moves on by the answer. The view model owns the selected
 * country and the login data, and the screen copies prefix, flag and texts from it into the base
 * page's views. A known user goes on to the next login step, a new one is offered registration in
 * a sheet.
 */
#include "LoginAndSignup/Mobile/MobileLoginVC.hpp"

#include "LoginAndSignup/LoginInitializer.hpp"
#include "LoginAndSignup/Mobile/View/CountryDropDownCell.hpp"
#include "UIKit/Buttons/ZFlatButton.hpp"
#include "UIKit/Buttons/ZGhostButton.hpp"
#include "UIKit/ErrorView/ZError.hpp"
#include "UIKit/Helper/StackViewExtensions.hpp"
#include "UIKit/Labels/ZAttributedLabel.hpp"
#include "UIKit/TextField/ZTextField.hpp"
#include "UIKit/ViewController/UIViewControllerExtensions.hpp"
#include "UIKit/ZLoader/ZLoaderPresenter.hpp"
#include "ZLocalizable.hpp"

namespace vyn {

void MobileLoginVC::viewDidLoad() {
    LoginBaseVC::viewDidLoad();
    setupView();
    config();
}

// Leaves the header and the number field in the column. The removed views stay alive in the base's
// members, which its viewDidDisappear still uses.
void MobileLoginVC::setupView() {
    removeFromStack(*textField());
    removeFromStack(*otherTextField());
    removeFromStack(*resendTimerLabel());
    removeFromStack(*resendButton());
    removeFromStack(*passwordButton());
}

void MobileLoginVC::config() {
    headerView()->config(*vm_);
    mobileLoginTextView()->setMobilePlaceHolder(vm_->placeHolder());
    mobileLoginTextView()->setText(vm_->textFieldText());
    mobileLoginTextView()->setMobilePrefix(vm_->mobilePrefix(), vm_->mobileFlag(), true);
    checkoutButton()->setText(vm_->actionText());
    // When editing, the number is already filled in, so the button is judged at once instead of
    // waiting for a keystroke.
    if (vm_->isEditing()) {
        enableCheckoutButton(vm_->textFieldText());
    }
}

void MobileLoginVC::viewDidAppear(bool animated) {
    LoginBaseVC::viewDidAppear(animated);
    mobileLoginTextView()->becomeMobileFirstResponder();
}

void MobileLoginVC::enableCheckoutButton(const std::string& text) {
    checkoutButton()->setProperties(vm_->validatePhoneNumber(text) ? ZFlatButtonType::primary
                                                                   : ZFlatButtonType::disabled);
}

void MobileLoginVC::checkNumber(const std::string& text) {
    const bool valid = vm_->validatePhoneNumber(text);
    mobileLoginTextView()->setErrorText(valid ? std::nullopt
                                              : std::optional(zLocalized(ZLocalizable::enterValidMobileNo)));
    enableCheckoutButton(text);
}

bool MobileLoginVC::textFieldShouldChangeCharactersIn(UITextField& field, NSRange range,
                                                      const std::string& string) {
    const auto text = proposedText(field, range, string);
    checkNumber(text);
    // A valid number is written here and false returned, so that the field does not apply the same
    // edit a second time. For any other text, true lets the field make the edit itself.
    if (vm_->validatePhoneNumber(text)) {
        mobileLoginTextView()->setText(text);
        return false;
    }
    return true;
}

void MobileLoginVC::checkoutButtonTapped() {
    const auto text = mobileLoginTextView()->textFieldText();
    // Checks the current text again, so a missing or invalid number never reaches the server.
    if (!text || !vm_->validatePhoneNumber(*text)) {
        return;
    }
    mobileLoginTextView()->resignMobileFirstResponder();
    validate(*text);
}

void MobileLoginVC::validate(const std::string& mobileNumber) {
    // whileLoading is evaluated as an argument, so the loader is up before the request starts. The
    // handler captures nothing and gets the screen passed in, which happens only while the screen
    // still exists.
    vm_->validate(mobileNumber, whileLoading<MobileLoginVC>(
                                    [](MobileLoginVC& screen, const std::shared_ptr<ZError>& error) {
                                        if (error) {
                                            screen.mobileLoginTextView()->setErrorText(error->message());
                                            screen.mobileLoginTextView()->becomeMobileFirstResponder();
                                        } else {
                                            screen.proceedToLogin();
                                        }
                                    }));
}

void MobileLoginVC::proceedToLogin() {
    const auto data = vm_->data();
    if (!data) {
        return;
    }
    // Only a new user stops here; the sheet's primary button then leads through
    // didTapPrimaryActionButton to sign-up.
    if (data->userType == VynCoreVYNLoginUserType::theNew()) {
        offerRegistration(zLocalized(ZLocalizable::newHereMobileWithParams, {data->loginId}));
        return;
    }
    LoginInitializer::loginIdValidated(*data, vm_->viewModel(), *this);
}

void MobileLoginVC::didTapPrimaryActionButton(RUKErrorView&, const std::shared_ptr<ZError>& error) {
    registerAfterSheet(error, vm_->data(), vm_->viewModel());
}

void MobileLoginVC::mobileNumberView(MobileNumberView& view) {
    view.resignMobileFirstResponder();
    // The selected look lasts as long as the drop-down: both picking a country and tapping outside
    // switch it off again.
    view.setSelectView(true);
    presentDropDown(mobileLoginTextView());
}

std::shared_ptr<ZTableViewCell> MobileLoginVC::cell(const IndexPath& indexPath, ZTableView& tableView) {
    return countryDropDownCell(tableView, indexPath, vm_->itemForMobileExtension(indexPath).get());
}

void MobileLoginVC::zDropDownViewController(ZDropDownViewController&, const IndexPath& didSelectItemAtIndex) {
    mobileLoginTextView()->setSelectView(false);
    // The selection has to reach the view model first, because the prefix, the flag and the number
    // check below are all read from it.
    vm_->itemForMobileExtensionSelected(didSelectItemAtIndex);
    mobileLoginTextView()->setMobilePrefix(vm_->mobilePrefix(), vm_->mobileFlag(), true);
    // The typed number is judged again by the new country's pattern.
    if (const auto text = mobileLoginTextView()->textFieldText(); text && !text->empty()) {
        // An empty field is skipped, so choosing a country before typing does not bring up the
        // invalid-number error.
        checkNumber(*text);
    }
}

void MobileLoginVC::zDropDownViewControllerDidTapOutside(ZDropDownViewController&) {
    mobileLoginTextView()->setSelectView(false);
}

}  // namespace vyn
