#pragma once

#include <memory>

#include "Home/Setting/View/ZMapViewDelegate.hpp"
#include "Trip/Alerts/VYNTripAlertVM.hpp"
#include "UIKit/CustomView/ZErrorView/ZErrorPresenterProtocol.hpp"
#include "UIKit/Helper/RUKNavBarDataSource.hpp"
#include "UIKit/NavigationBar/ZNavBar.hpp"
#include "UIKit/ViewController/ZBaseViewController.hpp"
#include "uikit/UITableViewDataSource.hpp"
#include "uikit/UITableViewDelegate.hpp"

namespace vyn {

class TripListView;
class TripMapView;
class ZButton;
class ZUIView;

// One trip's driving alerts: the route with its alerts on a map, or the alerts as a list, swapped from the
// bar's toggle, and three chips below the bar that switch over-speeding, rapid acceleration and hard braking
// on and off. Each chip is green while its type is shown. Fetches once when loaded, and again on "Retry".
class VYNTripAlertVC : public ZBaseViewController,
                       public ZErrorPresenterProtocol,
                       public UITableViewDataSource,
                       public UITableViewDelegate,
                       public ZMapViewDelegate {
public:
    explicit VYNTripAlertVC(std::shared_ptr<VYNAlertVM> vm);

    void viewDidLoad() override;

    // The chips' action.
    void toggleHarshEventButtonTapped(UIButton* sender);
    // Draws the filtered alerts again on the map half, when there is one.
    void reloadMarkers();

    const std::shared_ptr<ZNavBar<RUKNavBarDataSource>>& navBar() const { return navBar_; }
    const std::shared_ptr<ZUIView>& filterView() const { return filterView_; }
    const std::shared_ptr<ZButton>& overspeedButton() const { return overspeedButton_; }
    const std::shared_ptr<ZButton>& rapidAccButton() const { return rapidAccButton_; }
    const std::shared_ptr<ZButton>& harshBrakingButton() const { return harshBrakingButton_; }
    bool overspeedButtonState() const { return overspeedButtonState_; }
    bool rapidAccState() const { return rapidAccState_; }
    bool hardBrakingState() const { return hardBrakingState_; }
    const std::shared_ptr<VYNAlertVM>& viewModel() const { return viewModel_; }
    const std::shared_ptr<TripListView>& tripListView() const { return tripListView_; }
    const std::shared_ptr<TripMapView>& tripMapView() const { return tripMapView_; }
    bool alertState() const { return alertState_; }

    // Table of the list half.
    int numberOfSections(UITableView& tableView) override;
    int tableViewNumberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAt(UITableView& tableView,
                                                           const IndexPath& indexPath) override;
    CGFloat tableViewHeightForHeaderInSection(UITableView& tableView, int section) override;
    CGFloat tableViewHeightForFooterInSection(UITableView& tableView, int section) override;

    // ZMapViewDelegate: nothing to do here.
    void mapViewDidChangePosition(ZMapView& /*mapView*/, bool /*idle*/) override {}
    void mapViewLocationUpdated(ZMapView& /*mapView*/) override {}
    void mapView(ZMapView& /*mapView*/, CLAuthorizationStatus /*status*/) override {}
    void mapViewDidTapMyLocationButton(ZMapView& /*mapView*/) override {}

private:
    void createNavBar();
    void createFilterView();
    void createFilterOptions();
    std::shared_ptr<ZButton> makeChip(std::shared_ptr<UIImage> image, int tag);
    void fetchData();
    void reloadData();
    void initilizeMap();
    void setupTripListView();
    void toggleView();
    void refreshFilterData();
    // Every chip shows whether its type is applied.
    void syncChips();
    std::weak_ptr<VYNTripAlertVC> weakSelf();

    std::shared_ptr<ZNavBar<RUKNavBarDataSource>> navBar_;
    std::shared_ptr<ZUIView> filterView_;
    std::shared_ptr<ZButton> overspeedButton_;
    bool overspeedButtonState_ = false;
    std::shared_ptr<ZButton> rapidAccButton_;
    bool rapidAccState_ = false;
    std::shared_ptr<ZButton> harshBrakingButton_;
    bool hardBrakingState_ = false;
    std::shared_ptr<VYNAlertVM> viewModel_;
    std::shared_ptr<TripListView> tripListView_;
    std::shared_ptr<TripMapView> tripMapView_;
    bool alertState_ = true;
};

}  // namespace vyn
