/*
 * Hosts a one-row table under a header view and decides at load between that table and an empty
 * state. viewDidLoad builds the table, attaches the header and then fills both from the view
 * model; the table later pulls its single cell through the data source methods. The view model is
 * dereferenced without a check, so it must not be null.
 */
#include "Live/LifetimeScore/VYNLifetimeScoreVC.hpp"

#include "Live/LifetimeScore/LifetimeScoreHeaderView.hpp"
#include "Live/LifetimeScore/LifetimeScoreTVC.hpp"
#include "Live/LifetimeScore/VYNLifetimeScoreVM.hpp"
#include "Trip/VYNTripErrorVM.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/UITableView/TableViewExtensions.hpp"
#include "UIKit/UITableView/ZTableView.hpp"
#include "UIKit/UIViews/UIViewAnimations.hpp"

namespace vyn {

VYNLifetimeScoreVC::VYNLifetimeScoreVC(std::shared_ptr<VYNLifetimeScoreVM> viewModel)
    : viewModel_(std::move(viewModel)) {}

void VYNLifetimeScoreVC::viewDidLoad() {
    ZBaseViewController::viewDidLoad();
    // The order matters: the header is attached to the table, and updateView uses both.
    createTableView();
    createTableViewHeader();
    updateView();
}

void VYNLifetimeScoreVC::viewDidLayoutSubviews() {
    ZBaseViewController::viewDidLayoutSubviews();
    // A table takes its header's height from the header's frame, so the frame is brought up to
    // date after each layout pass.
    updateHeaderViewFrame(*tableView_);
}

void VYNLifetimeScoreVC::createTableView() {
    tableView_ = std::make_shared<ZTableView>(CGRect::zero(), UITableView::Style::grouped);
    tableView_->setBackgroundColor(ZBackgroundColor::primary());
    // shared_from_this needs a shared_ptr that already owns the controller, so this cannot move
    // into the constructor.
    const auto self = std::static_pointer_cast<VYNLifetimeScoreVC>(shared_from_this());
    // The aliasing constructor shares the controller's ownership count while pointing at its data
    // source base; a plain shared_ptr made from this would start a second count and delete the
    // controller twice.
    tableView_->setDataSource(std::shared_ptr<UITableViewDataSource>(self, this));
    tableView_->setDelegate(std::shared_ptr<UITableViewDelegate>(self, this));
    view()->addSubview(tableView_);
    setTopConstraintWithSafeArea(*tableView_, *view(), 0);
    setLeadingConstraint(*tableView_, *view(), 0);
    setTrailingConstraint(*tableView_, *view(), 0);
    setBottomConstraint(*tableView_, *view(), 0);
    registerCell<LifetimeScoreTVC>(*tableView_);
}

void VYNLifetimeScoreVC::createTableViewHeader() {
    tableViewHeader_ = std::make_shared<LifetimeScoreHeaderView>();
    setTableHeaderView(*tableView_, tableViewHeader_);
}

void VYNLifetimeScoreVC::updateView() {
    // Runs before the empty check, so the header is configured even without data; the view model's
    // getters then supply zeros and empty strings.
    tableViewHeader_->config(*viewModel_);
    if (viewModel_->showEmptyView()) {
        zHide(*tableView_);
        showErrorView(tripsEmptyView());
        return;
    }
    zShow(*tableView_);
    hideZError();
}

// The tab has no bar: the error state covers all of it.
void VYNLifetimeScoreVC::showErrorView(std::shared_ptr<ZError> error) {
    showZError(std::make_shared<VYNTripErrorVM>(std::move(error)), *view());
}

int VYNLifetimeScoreVC::tableViewNumberOfRowsInSection(UITableView& /*tableView*/, int /*section*/) {
    // The count does not depend on the tips: the one cell holds the whole grid, and with an empty
    // tips list it still appears.
    return 1;
}

std::shared_ptr<UITableViewCell> VYNLifetimeScoreVC::tableViewCellForRowAt(UITableView& tableView,
                                                                           const IndexPath& indexPath) {
    auto cell = dequeueCell<LifetimeScoreTVC>(tableView, indexPath);
    cell->config(viewModel_);
    return cell;
}

CGFloat VYNLifetimeScoreVC::tableViewHeightForHeaderInSection(UITableView& /*tableView*/, int /*section*/) {
    // Asks for no section header space, which the grouped style otherwise adds.
    return 0;
}

}  // namespace vyn
