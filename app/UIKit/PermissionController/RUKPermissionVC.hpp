#pragma once

#include <memory>

#include "UIKit/PermissionController/RUKPermissionVCDelegate.hpp"
#include "UIKit/PermissionController/RUKPermissionVM.hpp"
#include "uikit/UIViewController.hpp"

namespace vyn {

// Asks the driver for motion-activity and then location access. Its button raises the motion prompt and,
// once that is answered, runs the view model's location step; a second tap while the motion answer is still
// outstanding runs the location step at once. It registers itself with RUKPermissionVCHandler when its view
// loads, and is forgotten there once it leaves its navigation stack. Main thread only.
class RUKPermissionVC : public UIViewController {
public:
    explicit RUKPermissionVC(std::shared_ptr<RUKPermissionVM> viewModel);

    void viewDidLoad() override;
    void didMove(UIViewController* parent) override;

    void permissionButtonTapped();

    bool isForSDK() const { return isForSDK_; }
    void setIsForSDK(bool isForSDK) { isForSDK_ = isForSDK; }
    std::shared_ptr<RUKPermissionVCDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<RUKPermissionVCDelegate> delegate) { delegate_ = std::move(delegate); }

private:
    void initilizeHandler();
    std::weak_ptr<RUKPermissionVC> weakSelf();

    std::shared_ptr<RUKPermissionVM> rukPermissionVM_;
    bool activityManagerVisited_ = false;
    bool permissionHandlerVisited_ = false;
    bool isForSDK_ = false;
    std::weak_ptr<RUKPermissionVCDelegate> delegate_;
};

}  // namespace vyn
