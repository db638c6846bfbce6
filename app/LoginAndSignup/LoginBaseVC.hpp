#pragma once

#include <memory>
#include <optional>
#include <string>

#include "LoginAndSignup/LoginData.hpp"
#include "LoginAndSignup/LoginHeaderView.hpp"
#include "LoginAndSignup/Mobile/View/MobileNumberView.hpp"
#include "UIKit/CustomView/ZSheetViewController/ZSheetType.hpp"
#include "UIKit/Helper/RUKNavBarDataSource.hpp"
#include "UIKit/NavigationBar/ZNavBar.hpp"
#include "UIKit/Protocols/ZKeyboardObservingProtocol.hpp"
#include "UIKit/ViewController/ZBaseViewController.hpp"
#include "UIKit/ZLoader/ZLoaderPresenter.hpp"
#include "uikit/UITextFieldDelegate.hpp"

namespace vyn {

class UIScrollView;
class UIStackView;
class ZAttributedLabel;
class ZError;
class ZFlatButton;
class ZGhostButton;
class ZImageView;
class ZTextField;
class ZUIView;

// The page every login screen shares: a back bar, a scrolling column (header, a text field, the number
// field, a second text field, the countdown label and two text buttons) and the main action button held 16
// points above the keyboard. Each screen fills the texts, takes out the parts it does not use and replaces
// the action hooks. Errors go under a field or into a bottom sheet.
class LoginBaseVC : public ZBaseViewController,
                    public UITextFieldDelegate,
                    public LoginHeaderViewDelegate,
                    public MobileNumberViewDelegate,
                    public ZKeyboardObservingProtocol {
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    void keyboardWillShow(CGSize size) override;
    void keyboardWillHide() override;

    // The text under `textField` (or `otherTextField`), which then takes the focus.
    void showTextFieldError(const std::string& text);
    void showOtherTextFieldError(const std::string& text);
    // The error as a card in a bottom sheet; `vc`, when given, hears the card's buttons and the sheet's
    // close.
    void showError(const std::shared_ptr<ZError>& error, ZSheetType type = ZSheetType::error,
                   const std::shared_ptr<UIViewController>& vc = nullptr);

    // Hooks of the screens; the base does nothing, and allows every edit.
    virtual void checkoutButtonTapped() {}
    virtual void enableCheckoutButton(const std::string&) {}
    void headerView(LoginHeaderView&, bool) override {}
    void mobileNumberView(MobileNumberView&) override {}

    const std::shared_ptr<ZNavBar<RUKNavBarDataSource>>& navBar() const { return navBar_; }
    const std::shared_ptr<LoginHeaderView>& headerView() const { return headerView_; }
    const std::shared_ptr<MobileNumberView>& mobileLoginTextView() const { return mobileLoginTextView_; }
    const std::shared_ptr<ZTextField>& textField() const { return textField_; }
    const std::shared_ptr<ZTextField>& otherTextField() const { return otherTextField_; }
    const std::shared_ptr<ZAttributedLabel>& resendTimerLabel() const { return resendTimerLabel_; }
    const std::shared_ptr<ZGhostButton>& resendButton() const { return resendButton_; }
    const std::shared_ptr<ZGhostButton>& passwordButton() const { return passwordButton_; }
    const std::shared_ptr<ZFlatButton>& checkoutButton() const { return checkoutButton_; }
    const std::shared_ptr<UIScrollView>& scrollView() const { return scrollView_; }
    // The eye at the trailing end of the password field; nullptr on a screen without one.
    const std::shared_ptr<ZImageView>& trailingView() const { return trailingView_; }
    // Shows a hidden password, hides a shown one.
    void passwordSeeViewTapped();

protected:
    template <class Self>
    std::shared_ptr<Self> self() {
        return std::static_pointer_cast<Self>(shared_from_this());
    }
    // Shows the loader; the completion returned hides it and hands the answer to `handle` while the screen
    // lives.
    template <class Self>
    ZErrorCompletion whileLoading(std::function<void(Self&, const std::shared_ptr<ZError>&)> handle) {
        showHUD(*this);
        std::weak_ptr<Self> weak = self<Self>();
        return [weak, handle = std::move(handle)](const std::shared_ptr<ZError>& error) {
            if (const auto screen = weak.lock()) {
                hideHUD(*screen);
                handle(*screen, error);
            }
        };
    }
    // The "New here? Welcome!" sheet for an id nobody has registered; this screen hears its buttons.
    void offerRegistration(const std::string& message);
    // Closes the welcome sheet; when it was the welcome's "Register", sign-up follows for `data`.
    void registerAfterSheet(const std::shared_ptr<ZError>& error, std::optional<LoginData> data,
                            std::shared_ptr<VynCoreVYNLoginVM> viewModel);
    // Closes the sheet this screen presents, then runs `next` while the screen lives.
    void afterSheetCloses(std::function<void(LoginBaseVC&)> next);
    // Makes `field` (one of this screen's) the password field: ASCII keyboard, hidden text, password
    // content, the Done key, and the eye at its trailing end that shows and hides the text.
    void setupPasswordField(const std::shared_ptr<ZTextField>& field);

private:
    void setupViews();
    void createNavBar();
    void createCheckoutButton();
    void createScrollView();
    void createStackView();
    void createHeaderView();
    void createTextfieldView();
    void createMobileTextfieldView();
    void createOtherTextfieldView();
    void createResendTimerLabel();
    void createResendButton();
    void createPasswordButton();
    std::shared_ptr<ZTextField> makeField();
    void fireCheckout() { checkoutButtonTapped(); }
    void setSeePasswordImage();

    std::shared_ptr<ZNavBar<RUKNavBarDataSource>> navBar_;
    std::shared_ptr<LoginHeaderView> headerView_;
    std::shared_ptr<MobileNumberView> mobileLoginTextView_;
    std::shared_ptr<ZTextField> textField_;
    std::shared_ptr<ZTextField> otherTextField_;
    std::shared_ptr<ZAttributedLabel> resendTimerLabel_;
    std::shared_ptr<ZGhostButton> resendButton_;
    std::shared_ptr<ZGhostButton> passwordButton_;
    std::shared_ptr<ZFlatButton> checkoutButton_;
    std::shared_ptr<UIScrollView> scrollView_;
    std::shared_ptr<ZUIView> scrollContentView_;
    std::shared_ptr<UIStackView> verticalStackView_;
    std::shared_ptr<ZTextField> passwordField_;
    std::shared_ptr<ZImageView> trailingView_;
};

}  // namespace vyn
