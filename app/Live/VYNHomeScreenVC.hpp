#pragma once

#include <functional>
#include <memory>

#include "Live/VYNHomeScreenVM.hpp"
#include "UIKit/CustomView/ZErrorView/ZErrorPresenterProtocol.hpp"
#include "UIKit/Helper/RUKNavBarDataSource.hpp"
#include "UIKit/NavigationBar/ZNavigationBarProtocol.hpp"
#include "UIKit/SegmentControl/ZCustomSegmentControl.hpp"
#include "UIKit/ViewController/ZBaseViewController.hpp"

namespace vyn {

class VYNLifetimeScoreVC;
class VYNTripScoreVC;
class VYNTripScoreVM;
class ZUIView;

// The home screen a logged-in driver lands on: the "Home" bar with its intro button, the "Trip score" /
// "Lifetime" switch and the chosen tab under it. Loading runs the home housekeeping (analytics, home
// region, upload timer); every appearance fetches the home data (logged in) or presents the onboarding
// pages (logged out). A failed fetch shows the full-screen error state with "Retry"; a successful one shows
// the trip-score tab over the new reply (and drops a lifetime tab made from an older one).
// "HomeScreenRefresh" refetches; a failed refetch leaves a trip-score tab without data, and makes none
// before the first success. The bar keeps the screen's black behind its white title. Main thread only.
class VYNHomeScreenVC : public ZBaseViewController,
                        public ZErrorPresenterProtocol,
                        public ZNavigationBarProtocol<RUKNavBarDataSource>,
                        public ZCustomSegmentControlDelegate {
public:
    static inline const std::string homeScreenRefresh = "HomeScreenRefresh";

    VYNHomeScreenVC();
    ~VYNHomeScreenVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // What every appearance does: fetches the home data (logged in) or presents the onboarding pages.
    void showLatestData();
    void refreshHomeScreenData();
    void zSegmentContol(ZCustomSegmentControl& control, int itemSelectedAt) override;
    void updateViewFor(int segment);

    const std::shared_ptr<VYNHomeScreenVM>& viewModel() const { return viewModel_; }
    std::shared_ptr<ZNavBar<RUKNavBarDataSource>> navBar() const override { return navBar_; }
    // Binds the intro button to the onboarding pages.
    void handleItemActions() override;
    const std::shared_ptr<ZCustomSegmentControl>& segmentControl() const { return segmentControl_; }
    const std::shared_ptr<ZUIView>& containerView() const { return containerView_; }
    // The tabs once made; nullptr before.
    const std::shared_ptr<VYNTripScoreVC>& tripScoreVC() const { return tripScoreVC_; }
    const std::shared_ptr<VYNLifetimeScoreVC>& lifetimeScoreVC() const { return lifetimeScoreVC_; }
    // The failure of the last home fetch; nullptr after a success or before any.
    const std::shared_ptr<ZError>& fetchError() const { return fetchError_; }

private:
    void setupView();
    void createNavBar();
    void openIntro();
    void createSegmentControl();
    void createContainerView();
    void fetchData();
    // Reports whether the fetch succeeded.
    void fetchData(std::function<void(bool)> completion);
    void add(const std::shared_ptr<UIViewController>& child);
    void remove(const std::shared_ptr<UIViewController>& child);
    void showErrorView(std::shared_ptr<ZError> error);
    void showFreshData();
    std::shared_ptr<VYNTripScoreVM> makeTripScoreVM() const;
    const std::shared_ptr<VYNTripScoreVC>& tripScoreTab();
    const std::shared_ptr<VYNLifetimeScoreVC>& lifetimeTab();

    std::shared_ptr<ZNavBar<RUKNavBarDataSource>> navBar_;
    std::shared_ptr<ZCustomSegmentControl> segmentControl_;
    std::shared_ptr<ZUIView> containerView_;
    std::shared_ptr<VYNHomeScreenVM> viewModel_;
    std::shared_ptr<VYNTripScoreVC> tripScoreVC_;
    std::shared_ptr<VYNLifetimeScoreVC> lifetimeScoreVC_;
    std::shared_ptr<NSObject> refreshObserver_;
    std::shared_ptr<ZError> fetchError_;
};

}  // namespace vyn
