/*
 * Derives the error card's texts, title colour and buttons from one error record. The record's
 * code decides the buttons: offersNextStep shows the primary one and its negation the secondary
 * one, so exactly one of them is visible.
 */
#include "UIKit/ErrorView/CarErrorVM.hpp"

#include "UIKit/Color/ZLabelColor.hpp"
#include "ZLocalizable.hpp"

namespace vyn {

// The record must not be null, since its texts and code are read through this pointer.
CarErrorVM::CarErrorVM(std::shared_ptr<ZError> error) : error_(std::move(error)) {}

bool CarErrorVM::offersNextStep() const {
    const auto code = error_->code();
    return code == RUKErrorCode::iosLoginNewUser || code == RUKErrorCode::iosLoginExistingUser;
}

std::string CarErrorVM::title() const {
    return error_->title();
}

UIColor CarErrorVM::titleColor() const {
    return error_->code() == RUKErrorCode::iosLoginNewUser ? ZLabelColor::success() : ZLabelColor::error();
}

std::string CarErrorVM::subTitle() const {
    return error_->message();
}

bool CarErrorVM::showPrimaryButton() const {
    return offersNextStep();
}

std::string CarErrorVM::primaryButtonText() const {
    switch (error_->code()) {
        case RUKErrorCode::iosLoginNewUser:
            return zLocalized(ZLocalizable::register_);
        case RUKErrorCode::iosLoginExistingUser:
            return zLocalized(ZLocalizable::login);
        // Other codes hide the primary button, so the card never shows this empty text.
        default:
            return {};
    }
}

bool CarErrorVM::showSecondaryButton() const {
    return !offersNextStep();
}

ZIcon CarErrorVM::secondaryButtonIcon() const {
    return ZIcon::refresh;
}

std::string CarErrorVM::secondaryButtonText() const {
    return zLocalized(ZLocalizable::tryAgain);
}

}  // namespace vyn
