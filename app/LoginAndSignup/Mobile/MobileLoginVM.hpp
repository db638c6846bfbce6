#pragma once

#include <memory>
#include <optional>
#include <string>

#include "LoginAndSignup/LoginData.hpp"
#include "LoginAndSignup/LoginHeaderViewModel.hpp"
#include "uikit/IndexPath.hpp"
#include "vyncore/VynCoreVYNLoginPhoneCountryVO.hpp"

namespace vyn {

// The mobile-number page: the typed number against the selected country's pattern, the country list of the
// flow, and the number's validation with the server.
class MobileLoginVM : public LoginHeaderViewModel {
public:
    MobileLoginVM(std::optional<std::string> mobileNo, std::shared_ptr<VynCoreVYNLoginVM> viewModel);

    const std::shared_ptr<VynCoreVYNLoginVM>& viewModel() const { return viewModel_; }
    std::string placeHolder() const;
    std::string actionText() const;
    std::string textFieldText() const { return mobileNo_.value_or(""); }
    bool isEditing() const { return mobileNo_.has_value(); }
    std::string mobilePrefix() const { return selectedPrefix(*viewModel_); }
    std::optional<std::string> mobileFlag() const;
    // The number as the server answered for it, once one was sent.
    std::optional<LoginData> data() const;
    bool validatePhoneNumber(const std::string& text) const;

    int numberOfMobileExtensionItems() const;
    std::shared_ptr<VynCoreVYNLoginPhoneCountryVO> itemForMobileExtension(const IndexPath& indexPath) const;
    void itemForMobileExtensionSelected(const IndexPath& indexPath);

    // Asks whether an account has this number; an invalid number, or a country without a prefix, is refused
    // here with the default error.
    void validate(const std::string& mobileNumber, ZErrorCompletion completionHandler);

    std::optional<std::string> headerText() const override;
    std::optional<std::string> subHeaderText() const override;

private:
    std::optional<std::string> mobileNo_;
    std::shared_ptr<VynCoreVYNLoginVM> viewModel_;
};

}  // namespace vyn
