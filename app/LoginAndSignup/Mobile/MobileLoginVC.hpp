/*
 * Joins the mobile-number page's views to its view model: the inherited text-field and checkout
 * hooks, the tap on the prefix and the drop-down's callbacks all land on this one controller. The
 * drop-down asks here for its row count and cells, and reports a pick or an outside tap back here.
 * Number and country stay in the view model, so the controller declares no state besides the
 * pointer to it.
 */
#pragma once

#include <memory>

#include "LoginAndSignup/LoginBaseVC.hpp"
#include "LoginAndSignup/Mobile/MobileLoginVM.hpp"
#include "UIKit/CustomView/ZDropDown/ZDropDownPresentable.hpp"
#include "UIKit/CustomView/ZDropDown/ZDropDownVCDataSource.hpp"
#include "UIKit/CustomView/ZDropDown/ZDropDownVCDelegate.hpp"
#include "UIKit/CustomView/ZSheetViewController/ZSheetViewControllerDelegate.hpp"
#include "UIKit/ErrorView/RUKErrorViewDelegate.hpp"

namespace vyn {

// The first page of the login: a mobile number checked against the selected country's pattern at every
// edit and at every change of country, the country drop-down, and the number's validation.
class MobileLoginVC : public LoginBaseVC,
                      public ZDropDownPresentable,
                      public ZDropDownVCDataSource,
                      public ZDropDownVCDelegate,
                      public RUKErrorViewDelegate,
                      public ZSheetViewControllerDelegate {
public:
    // The view model is dereferenced without a check, as in numberOfItems, so it must not be null.
    explicit MobileLoginVC(std::shared_ptr<MobileLoginVM> vm) : vm_(std::move(vm)) {}
    const std::shared_ptr<MobileLoginVM>& vm() const { return vm_; }

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void checkoutButtonTapped() override;
    void enableCheckoutButton(const std::string& text) override;
    bool textFieldShouldChangeCharactersIn(UITextField& field, NSRange range,
                                           const std::string& string) override;
    void mobileNumberView(MobileNumberView& view) override;

    // Not cached: the count is the current size of the flow's country list whenever the drop-down
    // asks.
    int numberOfItems() const override { return vm_->numberOfMobileExtensionItems(); }
    std::shared_ptr<ZTableViewCell> cell(const IndexPath& indexPath, ZTableView& tableView) override;
    void zDropDownViewController(ZDropDownViewController& dropDown,
                                 const IndexPath& didSelectItemAtIndex) override;
    void zDropDownViewControllerDidTapOutside(ZDropDownViewController& dropDown) override;

    // A secondary tap on the error view has no effect on this page.
    void didTapSecondaryActionButton(RUKErrorView&, const std::shared_ptr<ZError>&) override {}
    void didTapPrimaryActionButton(RUKErrorView& view, const std::shared_ptr<ZError>& error) override;
    // Closing the sheet changes nothing here, so a number already stored in the view model stays.
    void didTapCloseButton(ZSheetViewController&, const std::shared_ptr<ZError>&) override {}

private:
    void setupView();
    void config();
    void checkNumber(const std::string& text);
    void validate(const std::string& mobileNumber);
    void proceedToLogin();

    std::shared_ptr<MobileLoginVM> vm_;
};

}  // namespace vyn
