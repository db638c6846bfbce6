/*
 * Declares the screen that asks for the second id of a sign-up and acts as its own source and
 * delegate for the country list and the error sheet. Both are fed by one view model: the list
 * takes its rows and reports its choice there, and the sheet's main button continues with the data
 * stored there after validation.
 */
#pragma once

#include <memory>

#include "LoginAndSignup/LoginBaseVC.hpp"
#include "LoginAndSignup/Signup/SignupLoginVM.hpp"
#include "UIKit/CustomView/ZDropDown/ZDropDownPresentable.hpp"
#include "UIKit/CustomView/ZDropDown/ZDropDownVCDataSource.hpp"
#include "UIKit/CustomView/ZDropDown/ZDropDownVCDelegate.hpp"
#include "UIKit/CustomView/ZSheetViewController/ZSheetViewControllerDelegate.hpp"
#include "UIKit/ErrorView/RUKErrorViewDelegate.hpp"

namespace vyn {

// The sign-up page: the known id read-only, the other one typed and judged at every edit (and at every
// change of country), then validated for sign-up: a free id goes on to registration, a taken one offers the
// one-time-password login.
class SignupLoginVC : public LoginBaseVC,
                      public ZDropDownPresentable,
                      public ZDropDownVCDataSource,
                      public ZDropDownVCDelegate,
                      public RUKErrorViewDelegate,
                      public ZSheetViewControllerDelegate {
public:
    // The view model must not be null, as it is dereferenced without a check from viewDidLoad on.
    explicit SignupLoginVC(std::shared_ptr<SignupLoginVM> vm) : vm_(std::move(vm)) {}
    const std::shared_ptr<SignupLoginVM>& vm() const { return vm_; }

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void checkoutButtonTapped() override;
    // Expects the id being typed, not the known one shown read-only.
    void enableCheckoutButton(const std::string& text) override;
    bool textFieldShouldChangeCharactersIn(UITextField& field, NSRange range,
                                           const std::string& string) override;
    bool textFieldShouldReturn(UITextField& field) override;
    using LoginBaseVC::headerView;
    void headerView(LoginHeaderView& view, bool didTapOnAttributedLabel) override;
    void mobileNumberView(MobileNumberView& view) override;

    // The count and the rows built in cell() come from the same view model and have to agree.
    int numberOfItems() const override { return vm_->numberOfMobileExtensionItems(); }
    std::shared_ptr<ZTableViewCell> cell(const IndexPath& indexPath, ZTableView& tableView) override;
    void zDropDownViewController(ZDropDownViewController& dropDown,
                                 const IndexPath& didSelectItemAtIndex) override;
    void zDropDownViewControllerDidTapOutside(ZDropDownViewController& dropDown) override;

    void didTapSecondaryActionButton(RUKErrorView&, const std::shared_ptr<ZError>&) override {}
    // The one sheet button this screen responds to; the secondary button and closing leave the
    // page and the typed id as they are.
    void didTapPrimaryActionButton(RUKErrorView& view, const std::shared_ptr<ZError>& error) override;
    void didTapCloseButton(ZSheetViewController&, const std::shared_ptr<ZError>&) override {}

private:
    void setupView();
    void config();
    // Reads the phone view or the second field, depending on the known id, and gives no value when
    // that is neither e-mail nor phone.
    std::optional<std::string> typedLoginId() const;
    void checkTypedId(const std::string& text);
    void showTypedIdError(const std::string& message);
    void validate(const std::string& loginIdentifier);
    void proceedToLogin();

    // Shared with the closure that waits for the error sheet to close.
    std::shared_ptr<SignupLoginVM> vm_;
};

}  // namespace vyn
