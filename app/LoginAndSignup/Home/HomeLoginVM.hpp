#pragma once

#include <memory>
#include <optional>
#include <string>

#include "LoginAndSignup/LoginData.hpp"
#include "uikit/IndexPath.hpp"
#include "vyncore/VynCoreVYNLoginVM.hpp"

namespace vyn {

// The login chooser's texts and its country list. It owns the flow's login view model, so the country
// chosen here holds for every screen the chooser opens. Main thread only.
class HomeLoginVM {
public:
    HomeLoginVM();

    const std::shared_ptr<VynCoreVYNLoginVM>& viewModel() const { return viewModel_; }
    std::string email() const;
    // The selected country's flag address and dialling prefix (empty without one).
    std::optional<std::string> mobileImage() const;
    std::string mobilePrefix() const;
    std::string mobileText() const;
    std::string titleText() const;

    // Loads the phone countries and selects the first one of the reply, whichever the server marks as
    // default; an empty list keeps the selection. The completion gets the error, or nullptr.
    void fetchPhoneCountries(ZErrorCompletion completionHandler);

    // The drop-down's rows: the countries of the flow, read at the moment of the call.
    int countryPrefixesCount() const;
    std::string countryPrefixTitle(const IndexPath& atIndex) const;
    std::string countryPrefixImage(const IndexPath& atIndex) const;
    std::string countryPrefixAccessory(const IndexPath& atIndex) const;
    void countryPrefixSelected(const IndexPath& atIndex);

private:
    const std::shared_ptr<VynCoreVYNLoginVM> viewModel_;
};

}  // namespace vyn
