/*
 * Builds the common login page when the view loads and gives derived screens its shared behaviour:
 * keyboard tracking, field errors, error sheets and the password eye. Later views are constrained
 * to earlier ones, and the column shows its parts in the order they are added, so the creation
 * order matters. Delegates and callbacks point back at the screen, which therefore has to be owned
 * by a shared_ptr before its view loads. Registration runs from offerRegistration through the
 * sheet's card to registerAfterSheet, which opens sign-up only once the sheet has closed.
 */
#include "LoginAndSignup/LoginBaseVC.hpp"

#include "LoginAndSignup/LoginInitializer.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Buttons/ZFlatButton.hpp"
#include "UIKit/Buttons/ZGhostButton.hpp"
#include "UIKit/CustomView/ZSheetViewController/ZSheetViewController.hpp"
#include "UIKit/ErrorView/CarErrorVM.hpp"
#include "UIKit/ErrorView/RUKErrorView.hpp"
#include "UIKit/ErrorView/ZError.hpp"
#include "UIKit/Helper/ImageConfig.hpp"
#include "UIKit/ImageView/ZImageView.hpp"
#include "UIKit/Labels/ZAttributedLabel.hpp"
#include "UIKit/TextField/ZTextField.hpp"
#include "UIKit/UIViews/ZUIView.hpp"
#include "UIKit/ViewController/NavBarInstallers.hpp"
#include "UIKit/ViewController/UIViewControllerExtensions.hpp"
#include "ZLocalizable.hpp"
#include "foundation/NotificationCenter.hpp"
#include "uikit/UIScrollView.hpp"
#include "uikit/UIStackView.hpp"
#include "uikit/UITapGestureRecognizer.hpp"
#include "uikit/UITextField.hpp"

namespace vyn {

namespace {

// Space kept under the button, with or without a keyboard: for a keyboard 300 points high the
// bottom constraint becomes 316, and 16 again once it hides.
constexpr CGFloat kButtonGap = 16;
constexpr CGFloat kEyeSize = 24;

}  // namespace

void LoginBaseVC::viewDidLoad() {
    ZBaseViewController::viewDidLoad();
    setupViews();
}

void LoginBaseVC::viewWillAppear(bool animated) {
    ZBaseViewController::viewWillAppear(animated);
    // Paired with the removal in viewDidDisappear, so a screen covered by the next one does not
    // move its button for that screen's keyboard.
    addKeyboardObservers(NotificationCenter::defaultCenter());
}

void LoginBaseVC::viewDidDisappear(bool animated) {
    ZBaseViewController::viewDidDisappear(animated);
    // All three fields give up the focus because the base does not know which of them a screen
    // uses. A field taken out of the column is still held by its member, so the call stays valid.
    mobileLoginTextView_->resignMobileFirstResponder();
    textField_->textField()->resignFirstResponder();
    otherTextField_->textField()->resignFirstResponder();
    removeKeyboardObservers(NotificationCenter::defaultCenter());
}

// The bar and the button come before the scroll view, which is inserted below the first and ends
// above the second. The stack needs the scroll view's content view, and the parts created after it
// go into the stack. Moving a call ahead of what it uses would dereference an empty pointer.
void LoginBaseVC::setupViews() {
    createNavBar();
    createCheckoutButton();
    createScrollView();
    createStackView();
    createHeaderView();
    createTextfieldView();
    createMobileTextfieldView();
    createOtherTextfieldView();
    createResendTimerLabel();
    createResendButton();
    createPasswordButton();
}

void LoginBaseVC::createNavBar() {
    navBar_ = addNavBar<RUKNavBarDataSource>(*this, {RUKNavBarItem::back});
}

void LoginBaseVC::createCheckoutButton() {
    // Starts disabled; a screen enables it through setProperties once it has judged its input.
    checkoutButton_ = std::make_shared<ZFlatButton>(ZFlatButtonType::disabled);
    view()->addSubview(checkoutButton_);
    checkoutButton_->addTarget(this, &LoginBaseVC::fireCheckout, UIControl::Event::touchUpInside);
    setSameLeadingTrailingConstraints(*checkoutButton_, *view(), ZConstants::Padding::k16);
    setBottomConstraintWithSafeArea(*checkoutButton_, *view(), ZConstants::Padding::k16);
}

void LoginBaseVC::createScrollView() {
    scrollView_ = std::make_shared<UIScrollView>();
    view()->insertSubviewBelow(scrollView_, navBar_.get());
    scrollView_->setShowsHorizontalScrollIndicator(false);
    setTopConstraint(*scrollView_, *view(), 0);
    setSameLeadingTrailingConstraints(*scrollView_, *view(), 0);
    setAboveView(*scrollView_, *checkoutButton_, ZConstants::Padding::k16);
    scrollContentView_ = std::make_shared<ZUIView>();
    scrollView_->addSubview(scrollContentView_);
    // Pinning the content to the scroll view's edges lets the column's height decide how far the
    // page scrolls, while the equal width below rules out sideways scrolling.
    setConstraintEqualTo(*scrollContentView_, *scrollView_, 0);
    setSameWidthConstraint(*scrollContentView_, *scrollView_);
}

void LoginBaseVC::createStackView() {
    verticalStackView_ = std::make_shared<UIStackView>();
    verticalStackView_->setAxis(UIStackView::Axis::vertical);
    // Leading alignment leaves a part at its own width, as the two text buttons need; parts that
    // should fill the column get a width constraint of their own.
    verticalStackView_->setAlignment(UIStackView::Alignment::leading);
    verticalStackView_->setSpacing(rawValue(ZConstants::Padding::k16));
    scrollContentView_->addSubview(verticalStackView_);
    setTopConstraint(*verticalStackView_, *scrollContentView_, 0);
    setBottomConstraint(*verticalStackView_, *scrollContentView_, 0);
    setSameLeadingTrailingConstraints(*verticalStackView_, *scrollContentView_, ZConstants::Padding::k16);
}

void LoginBaseVC::createHeaderView() {
    headerView_ = std::make_shared<LoginHeaderView>();
    // This shared_ptr points at the delegate base but shares ownership with the screen. The header
    // stores it weakly, so header and screen do not keep each other alive.
    headerView_->setDelegate(std::shared_ptr<LoginHeaderViewDelegate>(self<LoginBaseVC>(), this));
    verticalStackView_->addArrangedSubview(headerView_);
    setSameWidthConstraint(*headerView_, *verticalStackView_);
}

// Appends the field at the current end of the column, so the time of the call decides its place:
// textField_ lands before the number field, otherTextField_ after it. Both report to the same
// delegate, the screen, which has to compare the field it is given to tell them apart.
std::shared_ptr<ZTextField> LoginBaseVC::makeField() {
    auto field = std::make_shared<ZTextField>(ZTextFieldType::outlined);
    field->textField()->setDelegate(std::shared_ptr<UITextFieldDelegate>(self<LoginBaseVC>(), this));
    verticalStackView_->addArrangedSubview(field);
    setSameWidthConstraint(*field, *verticalStackView_);
    return field;
}

void LoginBaseVC::createTextfieldView() {
    textField_ = makeField();
}

void LoginBaseVC::createMobileTextfieldView() {
    mobileLoginTextView_ = std::make_shared<MobileNumberView>();
    verticalStackView_->addArrangedSubview(mobileLoginTextView_);
    const auto screen = self<LoginBaseVC>();
    mobileLoginTextView_->setTextFieldDelegate(std::shared_ptr<UITextFieldDelegate>(screen, this));
    mobileLoginTextView_->setDelegate(std::shared_ptr<MobileNumberViewDelegate>(screen, this));
    setSameWidthConstraint(*mobileLoginTextView_, *verticalStackView_);
}

void LoginBaseVC::createOtherTextfieldView() {
    otherTextField_ = makeField();
}

void LoginBaseVC::createResendTimerLabel() {
    resendTimerLabel_ = std::make_shared<ZAttributedLabel>();
    verticalStackView_->addArrangedSubview(resendTimerLabel_);
    // The countdown's text changes every second; a column-wide label never cuts it short.
    setSameWidthConstraint(*resendTimerLabel_, *verticalStackView_);
}

void LoginBaseVC::createResendButton() {
    resendButton_ = std::make_shared<ZGhostButton>(ZFontType::button2);
    verticalStackView_->addArrangedSubview(resendButton_);
}

void LoginBaseVC::createPasswordButton() {
    passwordButton_ = std::make_shared<ZGhostButton>(ZFontType::button2);
    verticalStackView_->addArrangedSubview(passwordButton_);
}

void LoginBaseVC::keyboardWillShow(CGSize size) {
    updateBottomConstraint(*checkoutButton_, size.height + kButtonGap);
}

void LoginBaseVC::keyboardWillHide() {
    updateBottomConstraint(*checkoutButton_, kButtonGap);
}

void LoginBaseVC::showTextFieldError(const std::string& text) {
    textField_->setErrorText(text);
    textField_->textField()->becomeFirstResponder();
}

void LoginBaseVC::showOtherTextFieldError(const std::string& text) {
    otherTextField_->setErrorText(text);
    otherTextField_->textField()->becomeFirstResponder();
}

// The two listener roles are looked up separately, so `vc` may take the card's buttons, the
// sheet's close, both or neither. A null `vc` fails both casts, and the sheet is shown without
// listeners.
void LoginBaseVC::showError(const std::shared_ptr<ZError>& error, ZSheetType type,
                            const std::shared_ptr<UIViewController>& vc) {
    auto card = std::make_shared<RUKErrorView>(std::make_shared<CarErrorVM>(error));
    if (auto listener = std::dynamic_pointer_cast<RUKErrorViewDelegate>(vc)) {
        card->setDelegate(listener);
    }
    auto sheet = ZSheetViewController::create(type, card);
    if (auto listener = std::dynamic_pointer_cast<ZSheetViewControllerDelegate>(vc)) {
        sheet->setDelegate(listener);
    }
    presentViewController(*this, sheet, sheet->modalPresentationStyle(), true, nullptr);
}

// registerAfterSheet recognises the welcome by the iosLoginNewUser code, so both must use the same
// one. The casts in showError look at the actual object, so a derived screen that implements the
// listeners is found although it is passed as the base type.
void LoginBaseVC::offerRegistration(const std::string& message) {
    showError(
        std::make_shared<ZError>(zLocalized(ZLocalizable::newHere), message, RUKErrorCode::iosLoginNewUser),
        ZSheetType::success, self<LoginBaseVC>());
}

void LoginBaseVC::registerAfterSheet(const std::shared_ptr<ZError>& error, std::optional<LoginData> data,
                                     std::shared_ptr<VynCoreVYNLoginVM> viewModel) {
    afterSheetCloses([error, data = std::move(data), viewModel = std::move(viewModel)](LoginBaseVC& screen) {
        // The sheet closes in any case; sign-up also needs the login data and the welcome's code,
        // so the button of another error's card only closes it.
        if (data && error && error->code() == RUKErrorCode::iosLoginNewUser) {
            LoginInitializer::showSignupVC(*data, viewModel, screen);
        }
    });
}

// The callback holds the screen weakly: a pending dismissal does not prolong its life, and `next`
// is dropped if it has gone. Running `next` from the completion keeps a follow-up screen from
// being shown while the sheet is still closing.
void LoginBaseVC::afterSheetCloses(std::function<void(LoginBaseVC&)> next) {
    std::weak_ptr<LoginBaseVC> weak = self<LoginBaseVC>();
    dismissVC(*this, true, [weak, next = std::move(next)] {
        if (const auto screen = weak.lock()) {
            next(*screen);
        }
    });
}

void LoginBaseVC::setupPasswordField(const std::shared_ptr<ZTextField>& field) {
    passwordField_ = field;
    field->setKeyboard(UITextInputTraits::UIKeyboardType::asciiCapable);
    const auto& input = field->textField();
    input->setSecureTextEntry(true);
    input->setTextContentType(UITextInputTraits::UITextContentType::password);
    input->setReturnKeyType(UITextInputTraits::UIReturnKeyType::done);
    trailingView_ = std::make_shared<ZImageView>();
    // The field sizes its trailing view by the view's frame: the eye keeps the icon size.
    trailingView_->setFrame(CGRect(0, 0, kEyeSize, kEyeSize));
    // Needs passwordField_, its secure flag and trailingView_, so it has to come after they are
    // set above.
    setSeePasswordImage();
    field->setTrailing(trailingView_);
    trailingView_->addGestureRecognizer(
        std::make_shared<UITapGestureRecognizer>(this, &LoginBaseVC::passwordSeeViewTapped));
    // UIKit image views ignore touches by default; without this the tap recognizer would not fire.
    trailingView_->setUserInteractionEnabled(true);
}

// The icon shows the present state, not what a tap will do: a closed eye while the text is hidden,
// an open one while it is readable.
void LoginBaseVC::setSeePasswordImage() {
    trailingView_->setImage(passwordField_->textField()->isSecureTextEntry()
                                ? ImageConfig::loginPasswordEyeClose()
                                : ImageConfig::loginPasswordEyeOpen());
}

void LoginBaseVC::passwordSeeViewTapped() {
    // A screen that never called setupPasswordField has neither field nor eye, and this public
    // method then does nothing.
    if (passwordField_ == nullptr) {
        return;
    }
    const auto& input = passwordField_->textField();
    input->setSecureTextEntry(!input->isSecureTextEntry());
    setSeePasswordImage();
}

}  // namespace vyn
