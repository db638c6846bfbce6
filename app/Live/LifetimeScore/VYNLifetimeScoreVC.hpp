#pragma once

#include <memory>

#include "UIKit/CustomView/ZErrorView/ZErrorPresenterProtocol.hpp"
#include "UIKit/ViewController/ZBaseViewController.hpp"
#include "uikit/UITableViewDataSource.hpp"
#include "uikit/UITableViewDelegate.hpp"

namespace vyn {

class LifetimeScoreHeaderView;
class VYNLifetimeScoreVM;
class ZError;
class ZTableView;

// The "Lifetime" tab: the lifetime header over the performance-tips row, or the empty state when the
// lifetime block has no score or no tips list (decided once, at load). It fetches nothing and never reloads.
class VYNLifetimeScoreVC : public ZBaseViewController,
                           public ZErrorPresenterProtocol,
                           public UITableViewDataSource,
                           public UITableViewDelegate {
public:
    explicit VYNLifetimeScoreVC(std::shared_ptr<VYNLifetimeScoreVM> viewModel);

    const std::shared_ptr<VYNLifetimeScoreVM>& viewModel() const { return viewModel_; }
    const std::shared_ptr<ZTableView>& tableView() const { return tableView_; }
    const std::shared_ptr<LifetimeScoreHeaderView>& tableViewHeader() const { return tableViewHeader_; }

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    int tableViewNumberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAt(UITableView& tableView,
                                                           const IndexPath& indexPath) override;
    CGFloat tableViewHeightForHeaderInSection(UITableView& tableView, int section) override;

private:
    void createTableView();
    void createTableViewHeader();
    void updateView();
    void showErrorView(std::shared_ptr<ZError> error);

    std::shared_ptr<ZTableView> tableView_;
    std::shared_ptr<LifetimeScoreHeaderView> tableViewHeader_;
    std::shared_ptr<VYNLifetimeScoreVM> viewModel_;
};

}  // namespace vyn
