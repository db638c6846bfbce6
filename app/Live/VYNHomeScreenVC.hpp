#pragma once

#include <memory>

#include "Live/VYNHomeScreenVM.hpp"
#include "UIKit/ViewController/ZBaseViewController.hpp"

namespace vyn {

// The home screen, as far as start-up needs it: made with no arguments and pushed. When it loads it sets the
// analytics client up, registers the home region (unless a trip is in session), restarts the upload timer
// and listens for "HomeScreenRefresh"; each time it is about to show, a logged-in user's home data is
// fetched.
class VYNHomeScreenVC : public ZBaseViewController {
public:
    static inline const std::string homeScreenRefresh = "HomeScreenRefresh";

    VYNHomeScreenVC();
    ~VYNHomeScreenVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    const std::shared_ptr<VYNHomeScreenVM>& viewModel() const { return viewModel_; }
    // The failure of the last home fetch; nullptr after a success or before any.
    const std::shared_ptr<ZError>& fetchError() const { return fetchError_; }

private:
    void fetchHomeData();

    std::shared_ptr<VYNHomeScreenVM> viewModel_;
    std::shared_ptr<NSObject> refreshObserver_;
    std::shared_ptr<ZError> fetchError_;
};

}  // namespace vyn
