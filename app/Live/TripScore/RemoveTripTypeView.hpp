#pragma once

#include <memory>
#include <optional>
#include <string>

#include "UIKit/CustomView/ZSheetViewController/ZSheetErrorProtocol.hpp"
#include "UIKit/UIViews/ZUIView.hpp"
#include "uikit/UITableViewDataSource.hpp"
#include "uikit/UITableViewDelegate.hpp"

namespace vyn {

class RemoveTripFooter;
class VYNHomeScreenVM;
class VYNTripScoreVM;
class ZTableView;

// The reasons sheet: a header, the seven reasons and "SAVE AND EXIT". Choosing a row (or its radio button)
// enables the button; the button removes the trip with the chosen reason and is disabled while the request
// runs. On success the list that showed the trip is told to refresh ("TripListRefresh" when opened from the
// past-trips list, "HomeScreenRefresh" otherwise); either way the result is presented as a second sheet,
// from the past-trips list while it lives, else from the trip-score tab.
class RemoveTripTypeView : public ZUIView,
                           public ZSheetErrorProtocol,
                           public UITableViewDataSource,
                           public UITableViewDelegate {
public:
    static constexpr CGFloat rowHeight = 56;
    static inline const std::string homeScreenRefresh = "HomeScreenRefresh";
    static inline const std::string tripListRefresh = "TripListRefresh";

    RemoveTripTypeView();

    std::shared_ptr<ZError> error() const override { return error_; }

    // Set when opened from the trip-score tab: whose last trip is removed.
    std::shared_ptr<VYNTripScoreVM> tripScoreVM;
    // Set when opened from the past-trips list: the list (presenter of the result) and the swiped trip.
    std::weak_ptr<UIViewController> pastTripVC;
    std::optional<std::string> tripId;

    void unselectAll();
    void cancelTrip();

    const std::shared_ptr<ZTableView>& tableView() const { return tableView_; }
    const std::shared_ptr<RemoveTripFooter>& footerView() const { return footerView_; }
    const std::shared_ptr<VYNHomeScreenVM>& viewModel() const { return viewModel_; }

    int tableViewNumberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAt(UITableView& tableView,
                                                           const IndexPath& indexPath) override;
    std::shared_ptr<UIView> tableViewViewForHeaderInSection(UITableView& tableView, int section) override;
    CGFloat tableViewHeightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void tableViewDidSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;

    void didMoveToSuperview() override;

private:
    void setupView();
    void bindTableView();
    void chooseRow(int row);
    std::string tripToRemove() const;
    void postRefresh() const;
    void presentResult(const std::shared_ptr<VynCoreVYNError>& error);

    std::shared_ptr<ZError> error_;
    std::shared_ptr<ZTableView> tableView_;
    std::shared_ptr<RemoveTripFooter> footerView_;
    std::shared_ptr<VYNHomeScreenVM> viewModel_;
    bool requestRunning_ = false;
};

}  // namespace vyn
