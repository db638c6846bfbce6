#pragma once

#include <memory>

#include "LoginAndSignup/LoginBaseVC.hpp"
#include "LoginAndSignup/Register/RegisterLoginVM.hpp"
#include "UIKit/CustomView/ZSheetViewController/ZSheetViewControllerDelegate.hpp"
#include "UIKit/ErrorView/RUKErrorViewDelegate.hpp"

namespace vyn {

// The registration page: a full name and a password (with the eye toggle) create the account, whose phone
// is verified next. A failure shows in a sheet whose "Try Again" closes it and sends the same request; the
// password kept for that retry is dropped when the sheet closes.
class RegisterLoginVC : public LoginBaseVC, public RUKErrorViewDelegate, public ZSheetViewControllerDelegate {
public:
    explicit RegisterLoginVC(std::shared_ptr<RegisterLoginVM> vm) : vm_(std::move(vm)) {}
    const std::shared_ptr<RegisterLoginVM>& vm() const { return vm_; }

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void checkoutButtonTapped() override;
    bool textFieldShouldChangeCharactersIn(UITextField& field, NSRange range,
                                           const std::string& string) override;
    bool textFieldShouldReturn(UITextField& field) override;

    void didTapSecondaryActionButton(RUKErrorView& view, const std::shared_ptr<ZError>& error) override;
    void didTapPrimaryActionButton(RUKErrorView&, const std::shared_ptr<ZError>&) override {}
    void didTapCloseButton(ZSheetViewController& sheet, const std::shared_ptr<ZError>& error) override;

private:
    void setupView();
    void config();
    void enableCheckoutButton(const std::string& name, const std::string& pswd);
    void signup(const std::string& name, const std::string& password);
    void proceedToVerifyPhoneNumber();

    std::shared_ptr<RegisterLoginVM> vm_;
};

}  // namespace vyn
