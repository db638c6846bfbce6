#pragma once

#include <memory>

#include "UIKit/Buttons/ZFlatButton.hpp"
#include "UIKit/CustomView/OnboardingView/ZOnboardingView.hpp"
#include "UIKit/Helper/RUKNavBarDataSource.hpp"
#include "UIKit/NavigationBar/ZNavBar.hpp"
#include "UIKit/NavigationBar/ZNavigationBarProtocol.hpp"
#include "UIKit/PermissionController/RUKPermissionVCDelegate.hpp"
#include "UIKit/PermissionController/RUKPermissionVM.hpp"
#include "UIKit/ViewController/ZBaseViewController.hpp"

namespace vyn {

// Asks the driver for motion-activity and then location access: an illustration, a title and an explanation
// under the bar, and one button at the bottom. The button raises the motion prompt and,
// once that is answered, runs the view model's location step; a second tap while the motion answer is still
// outstanding runs the location step at once. It registers itself with RUKPermissionVCHandler when its view
// loads, and is forgotten there once it leaves its navigation stack. Main thread only.
class RUKPermissionVC : public ZBaseViewController, public ZNavigationBarProtocol<RUKNavBarDataSource> {
public:
    explicit RUKPermissionVC(std::shared_ptr<RUKPermissionVM> viewModel);

    void viewDidLoad() override;
    void didMove(UIViewController* parent) override;

    void permissionButtonTapped();

    bool isForSDK() const { return isForSDK_; }
    void setIsForSDK(bool isForSDK) { isForSDK_ = isForSDK; }
    std::shared_ptr<RUKPermissionVCDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<RUKPermissionVCDelegate> delegate) { delegate_ = std::move(delegate); }

    const std::shared_ptr<ZFlatButton>& permissionButton() const { return permissionButton_; }
    const std::shared_ptr<ZOnboardingView>& onBoardingView() const { return onBoardingView_; }

    std::shared_ptr<ZNavBar<RUKNavBarDataSource>> navBar() const override { return navBar_; }
    // The close item dismisses the screen; once it is gone the delegate hears that the permission was
    // ignored.
    void handleItemActions() override;

private:
    void initilizeHandler();
    void setup();
    void createNavBar();
    void createPermissionButton();
    void createOnboardingView();
    void config();
    std::weak_ptr<RUKPermissionVC> weakSelf();

    std::shared_ptr<ZFlatButton> permissionButton_;
    std::shared_ptr<ZOnboardingView> onBoardingView_;
    std::shared_ptr<ZNavBar<RUKNavBarDataSource>> navBar_;
    std::shared_ptr<RUKPermissionVM> rukPermissionVM_;
    bool activityManagerVisited_ = false;
    bool permissionHandlerVisited_ = false;
    bool isForSDK_ = false;
    std::weak_ptr<RUKPermissionVCDelegate> delegate_;
};

}  // namespace vyn
