/*
 * Checks a typed number locally, then asks the server about it through the login view model it was
 * given. The chosen country is kept in that view model, so prefix, flag and pattern follow a new
 * selection without any copying here. The number kept here is the bare one, without its prefix.
 */
#include "LoginAndSignup/Mobile/MobileLoginVM.hpp"

#include "UIKit/ErrorView/ZError.hpp"
#include "UIKit/String/StringExtensions.hpp"
#include "VYNApp.hpp"
#include "ZLocalizable.hpp"

namespace vyn {

MobileLoginVM::MobileLoginVM(std::optional<std::string> mobileNo,
                             std::shared_ptr<VynCoreVYNLoginVM> viewModel)
    : mobileNo_(std::move(mobileNo)), viewModel_(std::move(viewModel)) {}

std::string MobileLoginVM::placeHolder() const {
    return zLocalized(ZLocalizable::mobileNo);
}

std::string MobileLoginVM::actionText() const {
    return zLocalized(ZLocalizable::continueText);
}

std::optional<std::string> MobileLoginVM::mobileFlag() const {
    return selectedFlag(*viewModel_);
}

// Status and association type are read at the call, so they are whatever the login view model
// holds at that moment; only a missing number gives nullopt.
std::optional<LoginData> MobileLoginVM::data() const {
    if (!mobileNo_) {
        return std::nullopt;
    }
    return LoginData{viewModel_->userStatus(), viewModel_->associationType(), *mobileNo_};
}

bool MobileLoginVM::validatePhoneNumber(const std::string& text) const {
    return matchesSelectedCountry(*viewModel_, text);
}

int MobileLoginVM::numberOfMobileExtensionItems() const {
    return static_cast<int>(viewModel_->phoneExtensions().size());
}

std::shared_ptr<VynCoreVYNLoginPhoneCountryVO> MobileLoginVM::itemForMobileExtension(
    const IndexPath& indexPath) const {
    return countryAt(*viewModel_, indexPath.row);
}

void MobileLoginVM::itemForMobileExtensionSelected(const IndexPath& indexPath) {
    // An index that yields no country leaves the earlier selection in place.
    if (auto country = itemForMobileExtension(indexPath)) {
        viewModel_->setSelectedPhoneExtension(country);
    }
}

void MobileLoginVM::validate(const std::string& mobileNumber, ZErrorCompletion completionHandler) {
    const auto prefix = mobilePrefix();
    // A refusal calls the completion before this method returns, and mobileNo_ keeps its earlier
    // value.
    if (prefix.empty() || !validatePhoneNumber(mobileNumber)) {
        completionHandler(ZError::default_());
        return;
    }
    // Stored before the request goes out, so that data() already has the number when the
    // completion runs.
    mobileNo_ = mobileNumber;
    // The server knows accounts by the full number, as it stores them.
    viewModel_->validateMobileNumberMobileNumber(prefix + mobileNumber, *VYNApp::baseEnv(), false,
                                                 toZErrorCompletion(std::move(completionHandler)));
}

std::optional<std::string> MobileLoginVM::headerText() const {
    return zLocalized(ZLocalizable::enterMobileNo);
}

std::optional<std::string> MobileLoginVM::subHeaderText() const {
    return zLocalized(ZLocalizable::otpDesc);
}

}  // namespace vyn
