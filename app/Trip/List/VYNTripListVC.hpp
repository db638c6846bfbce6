#pragma once

#include <memory>

#include "Trip/Cells/VYNTripTVCDelegate.hpp"
#include "Trip/List/VYNTripListVM.hpp"
#include "UIKit/CustomView/ZErrorView/ZErrorPresenterProtocol.hpp"
#include "UIKit/Helper/RUKNavBarDataSource.hpp"
#include "UIKit/NavigationBar/ZNavBar.hpp"
#include "UIKit/ViewController/ZBaseViewController.hpp"
#include "uikit/UITableViewDataSource.hpp"
#include "uikit/UITableViewDelegate.hpp"

namespace vyn {

class ZTableView;

// The driver's past trips, one card each, fetched when the screen loads, each time it is about to appear
// and after a trip's removal ("TripListRefresh"). A card opens the trip's alerts; swiping a row offers
// "Edit", which opens the removal sheet for that trip. Failures cover the list with the error state and
// "Retry".
class VYNTripListVC : public ZBaseViewController,
                      public ZErrorPresenterProtocol,
                      public VYNTripTVCDelegate,
                      public UITableViewDataSource,
                      public UITableViewDelegate {
public:
    static inline const std::string tripListRefresh = "TripListRefresh";

    VYNTripListVC();
    ~VYNTripListVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    const std::shared_ptr<ZNavBar<RUKNavBarDataSource>>& navBar() const { return navBar_; }
    const std::shared_ptr<ZTableView>& tableView() const { return tableView_; }
    const std::shared_ptr<VYNTripListVM>& viewModel() const { return viewModel_; }

    // VYNTripTVCDelegate.
    void didTapTrip(VYNTripTVC& cell, const std::optional<IndexPath>& indexPath) override;

    int numberOfSections(UITableView& tableView) override;
    int tableViewNumberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAt(UITableView& tableView,
                                                           const IndexPath& indexPath) override;
    bool tableViewCanEditRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    CGFloat tableViewHeightForHeaderInSection(UITableView& tableView, int section) override;
    CGFloat tableViewHeightForFooterInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UISwipeActionsConfiguration> tableViewTrailingSwipeActionsConfigurationForRowAt(
        UITableView& tableView, const IndexPath& indexPath) override;

private:
    void setupViews();
    void listenToRefreshAfterEdit();
    void createNavBar();
    void createTableView();
    void fetchData();
    void reloadData();
    void showErrorView(std::shared_ptr<ZError> error);
    void openRemovalSheet(const IndexPath& indexPath);
    std::weak_ptr<VYNTripListVC> weakSelf();

    std::shared_ptr<ZNavBar<RUKNavBarDataSource>> navBar_;
    std::shared_ptr<ZTableView> tableView_;
    std::shared_ptr<VYNTripListVM> viewModel_;
    std::shared_ptr<NSObject> refreshObserver_;
};

}  // namespace vyn
