#pragma once

#include "UIKit/ErrorView/ZErrorVM.hpp"

namespace vyn {

// The error card's one view model: a new user is offered "Register" under a title in the success colour,
// an existing one "Login"; every other record a "Try Again" retry. Everything is read anew from the record.
class CarErrorVM : public ZErrorVM {
public:
    explicit CarErrorVM(std::shared_ptr<ZError> error);

    std::shared_ptr<ZError> error() const override { return error_; }
    std::string title() const override;
    UIColor titleColor() const override;
    std::string subTitle() const override;
    bool showPrimaryButton() const override;
    std::string primaryButtonText() const override;
    bool showSecondaryButton() const override;
    ZIcon secondaryButtonIcon() const override;
    std::string secondaryButtonText() const override;

private:
    bool offersNextStep() const;

    std::shared_ptr<ZError> error_;
};

}  // namespace vyn
