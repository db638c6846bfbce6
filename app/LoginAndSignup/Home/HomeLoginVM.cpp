/*
 * Turns the login view model into what the chooser displays, keeping no copy of the countries or
 * of the selection. fetchPhoneCountries() has that model load the list and then selects its first
 * entry. The drop-down getters index the same list, and countryPrefixSelected() replaces the
 * selection that mobileImage() and mobilePrefix() read.
 */
#include "LoginAndSignup/Home/HomeLoginVM.hpp"

#include "UIKit/ErrorView/ZError.hpp"
#include "VYNApp.hpp"
#include "ZLocalizable.hpp"
#include "vyncore/VynCoreVYNLoginPhoneCountryVO.hpp"

namespace vyn {

HomeLoginVM::HomeLoginVM() : viewModel_(std::make_shared<VynCoreVYNLoginVM>()) {}

std::string HomeLoginVM::email() const {
    return zLocalized(ZLocalizable::continueWithEmail);
}

std::optional<std::string> HomeLoginVM::mobileImage() const {
    return selectedFlag(*viewModel_);
}

std::string HomeLoginVM::mobilePrefix() const {
    return selectedPrefix(*viewModel_);
}

std::string HomeLoginVM::mobileText() const {
    return zLocalized(ZLocalizable::enterMobileNo);
}

std::string HomeLoginVM::titleText() const {
    return zLocalized(ZLocalizable::selfDriveWithDrivola);
}

void HomeLoginVM::fetchPhoneCountries(ZErrorCompletion completionHandler) {
    // The callback holds the model weakly and does not capture `this`, so a pending request
    // neither prolongs the model's life nor depends on this object still being there.
    std::weak_ptr<VynCoreVYNLoginVM> weak = viewModel_;
    viewModel_->fetchPhoneExtensionCarEnvironment(*VYNApp::baseEnv(), false,
                                                  [weak, completionHandler = std::move(completionHandler)](
                                                      const std::shared_ptr<VynCoreVYNError>& error) {
                                                      const auto viewModel = weak.lock();
                                                      if (viewModel == nullptr) {
                                                          // The completion is called on this path too, so a
                                                          // caller waiting for it is released; nullptr reads
                                                          // as "no error" although nothing was selected.
                                                          completionHandler(nullptr);
                                                          return;
                                                      }
                                                      if (error != nullptr) {
                                                          // The core's error is wrapped in the kit's ZError,
                                                          // the type that the completion takes.
                                                          completionHandler(std::make_shared<ZError>(*error));
                                                          return;
                                                      }
                                                      // Selected before the completion runs, because the
                                                      // screen redraws its row from the selection there.
                                                      // Each successful load with a non-empty list does
                                                      // this, so fetching again replaces the user's own
                                                      // choice with entry 0.
                                                      if (const auto first = countryAt(*viewModel, 0)) {
                                                          viewModel->setSelectedPhoneExtension(first);
                                                      }
                                                      completionHandler(nullptr);
                                                  });
}

int HomeLoginVM::countryPrefixesCount() const {
    return static_cast<int>(viewModel_->phoneExtensions().size());
}

std::string HomeLoginVM::countryPrefixTitle(const IndexPath& atIndex) const {
    // A row without a country and a country without a name both give an empty string, so the cell
    // needs no special case. The image and accessory getters below follow the same rule.
    const auto country = countryAt(*viewModel_, atIndex.row);
    return country != nullptr ? country->country().value_or("") : "";
}

std::string HomeLoginVM::countryPrefixImage(const IndexPath& atIndex) const {
    const auto country = countryAt(*viewModel_, atIndex.row);
    return country != nullptr ? country->flagUrl().value_or("") : "";
}

std::string HomeLoginVM::countryPrefixAccessory(const IndexPath& atIndex) const {
    const auto country = countryAt(*viewModel_, atIndex.row);
    return country != nullptr ? country->prefix().value_or("") : "";
}

void HomeLoginVM::countryPrefixSelected(const IndexPath& atIndex) {
    // A row without a country leaves the present selection as it is instead of clearing it.
    if (const auto country = countryAt(*viewModel_, atIndex.row)) {
        viewModel_->setSelectedPhoneExtension(country);
    }
}

}  // namespace vyn
