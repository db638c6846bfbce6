#pragma once

#include <memory>

#include "UIKit/CustomView/ZErrorView/ZErrorPresenterProtocol.hpp"
#include "UIKit/ViewController/ZBaseViewController.hpp"
#include "uikit/UITableViewDataSource.hpp"
#include "uikit/UITableViewDelegate.hpp"

namespace vyn {

class VYNTripScoreVM;
class ZError;
class ZNavBarRightButton;
class ZTableView;

// The "Trip score" tab: the last trip as up to five kinds of rows (score bar, hints, last trip, alerts with
// the removal link, permission row) with a floating "Past trips" button, or the empty state when the reply
// has no score (decided at load and again for every new view model). The rows are derived again on every
// appearance and every return to the foreground, so the permission row follows the system settings. Loading
// makes it the presenter of the removal sheet.
class VYNTripScoreVC : public ZBaseViewController,
                       public ZErrorPresenterProtocol,
                       public UITableViewDataSource,
                       public UITableViewDelegate {
public:
    explicit VYNTripScoreVC(std::shared_ptr<VYNTripScoreVM> viewModel);
    ~VYNTripScoreVC() override;

    // Writes the old score to the standard output as a trace line, replaces the rows' view model, reloads,
    // and shows the table or the empty state as the new view model calls for.
    void refreshViewModel(std::shared_ptr<VYNTripScoreVM> viewModel);
    void willEnterForeground();
    // Pushes the past-trips list on the navigation controller that holds the home screen.
    void actionButtonTapped();

    const std::shared_ptr<VYNTripScoreVM>& viewModel() const { return viewModel_; }
    const std::shared_ptr<ZTableView>& tableView() const { return tableView_; }
    const std::shared_ptr<ZNavBarRightButton>& actionButton() const { return actionButton_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    int tableViewNumberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAt(UITableView& tableView,
                                                           const IndexPath& indexPath) override;
    CGFloat tableViewHeightForHeaderInSection(UITableView& tableView, int section) override;
    void tableViewDidSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;

private:
    void setupView();
    void createTableView();
    void createFloatingAction();
    void updateView();
    void showErrorView(std::shared_ptr<ZError> error);
    void reloadRows();
    std::shared_ptr<UITableViewCell> userAlertCell(UITableView& tableView, const IndexPath& indexPath);

    std::shared_ptr<ZTableView> tableView_;
    std::shared_ptr<ZNavBarRightButton> actionButton_;
    std::shared_ptr<VYNTripScoreVM> viewModel_;
    std::shared_ptr<NSObject> foregroundObserver_;
};

}  // namespace vyn
