#pragma once

#include <memory>

#include "LoginAndSignup/Email/EmailLoginVM.hpp"
#include "LoginAndSignup/LoginBaseVC.hpp"
#include "UIKit/CustomView/ZSheetViewController/ZSheetViewControllerDelegate.hpp"
#include "UIKit/ErrorView/RUKErrorViewDelegate.hpp"

namespace vyn {

// The e-mail page: Continue only for a well-formed address (judged at every edit), then the address's
// validation; a new user is offered registration, a known one the one-time password.
class EmailLoginVC : public LoginBaseVC, public RUKErrorViewDelegate, public ZSheetViewControllerDelegate {
public:
    explicit EmailLoginVC(std::shared_ptr<EmailLoginVM> vm) : vm_(std::move(vm)) {}
    const std::shared_ptr<EmailLoginVM>& vm() const { return vm_; }

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void checkoutButtonTapped() override;
    void enableCheckoutButton(const std::string& text) override;
    bool textFieldShouldChangeCharactersIn(UITextField& field, NSRange range,
                                           const std::string& string) override;
    bool textFieldShouldReturn(UITextField& field) override;

    void didTapSecondaryActionButton(RUKErrorView&, const std::shared_ptr<ZError>&) override {}
    void didTapPrimaryActionButton(RUKErrorView& view, const std::shared_ptr<ZError>& error) override;
    void didTapCloseButton(ZSheetViewController&, const std::shared_ptr<ZError>&) override {}

private:
    void setupView();
    void config();
    void proceedToLogin();

    std::shared_ptr<EmailLoginVM> vm_;
};

}  // namespace vyn
