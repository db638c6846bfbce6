/*
 * Shows the past trips in a table fed by VYNTripListVM. Loading, appearing, the refresh
 * notification and the retry action all lead to fetchData, which shows the loader and ends in
 * either reloadData or showErrorView. Taps and swipes come back with an index path, which is
 * turned into a trip id through the view model before another screen opens. Callbacks that can
 * outlive the screen hold it weakly.
 */
#include "Trip/List/VYNTripListVC.hpp"

#include "Live/TripScore/RemoveTripTypeView.hpp"
#include "Trip/Alerts/VYNTripAlertVC.hpp"
#include "Trip/Cells/VYNTripTVC.hpp"
#include "Trip/VYNTripErrorVM.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/CustomView/ZSheetViewController/ZSheetViewController.hpp"
#include "UIKit/ErrorView/ZError.hpp"
#include "UIKit/Helper/ImageConfig.hpp"
#include "UIKit/UITableView/TableViewExtensions.hpp"
#include "UIKit/UITableView/ZTableView.hpp"
#include "UIKit/ViewController/NavBarInstallers.hpp"
#include "UIKit/ViewController/UIViewControllerExtensions.hpp"
#include "UIKit/ZLoader/ZLoaderPresenter.hpp"
#include "foundation/NotificationCenter.hpp"
#include "uikit/UIContextualAction.hpp"
#include "uikit/UISwipeActionsConfiguration.hpp"

namespace vyn {

VYNTripListVC::VYNTripListVC() : viewModel_(std::make_shared<VYNTripListVM>()) {}

VYNTripListVC::~VYNTripListVC() {
    // The observer exists only once the view has loaded, so a screen that was never shown has
    // nothing to remove.
    if (refreshObserver_) {
        NotificationCenter::defaultCenter().removeObserver(refreshObserver_);
    }
}

// Needs the screen to be owned by a shared_ptr already, so it cannot be used in the constructor.
// That is why the wiring waits for viewDidLoad.
std::weak_ptr<VYNTripListVC> VYNTripListVC::weakSelf() {
    return std::static_pointer_cast<VYNTripListVC>(shared_from_this());
}

void VYNTripListVC::viewDidLoad() {
    ZBaseViewController::viewDidLoad();
    setupViews();
    fetchData();
}

void VYNTripListVC::viewWillAppear(bool animated) {
    ZBaseViewController::viewWillAppear(animated);
    fetchData();
}

void VYNTripListVC::setupViews() {
    // The bar comes first because the table is constrained to its edges and sits below it.
    createNavBar();
    createTableView();
    // The bar stays in front of the list, so an error state slid in below the bar covers the list.
    view()->bringSubviewToFront(navBar_.get());
    listenToRefreshAfterEdit();
}

void VYNTripListVC::listenToRefreshAfterEdit() {
    // The returned token is kept for the destructor. A strong capture would let the notification
    // centre keep the screen alive, and the destructor that removes the observer would not run.
    refreshObserver_ = NotificationCenter::defaultCenter().addObserver(
        tripListRefresh, nullptr, nullptr, [self = weakSelf()](const Notification&) {
            if (const auto screen = self.lock()) {
                screen->fetchData();
            }
        });
}

void VYNTripListVC::createNavBar() {
    navBar_ = addNavBar<RUKNavBarDataSource>(*this, {RUKNavBarItem::backDark}, true);
}

void VYNTripListVC::createTableView() {
    tableView_ = std::make_shared<ZTableView>(CGRect::zero(), UITableView::Style::grouped);
    const auto self = std::static_pointer_cast<VYNTripListVC>(shared_from_this());
    // The aliasing constructor yields a pointer to each interface that shares the screen's
    // existing control block, so no second, independent owner is created.
    tableView_->setDelegate(std::shared_ptr<UITableViewDelegate>(self, this));
    tableView_->setDataSource(std::shared_ptr<UITableViewDataSource>(self, this));
    view()->addSubview(tableView_);
    setLeadingConstraint(*tableView_, *navBar_);
    setTrailingConstraint(*tableView_, *navBar_);
    setBelowView(*tableView_, *navBar_);
    setBottomConstraint(*tableView_, *view());
    tableView_->setBackgroundColor(ZBackgroundColor::primary());
    // Must happen before the first dequeue in tableViewCellForRowAt, which asks for this cell
    // class.
    registerCell<VYNTripTVC>(*tableView_);
}

// May start while an earlier fetch is still out, since several events lead here. Each reply then
// hides the loader and updates the screen on its own.
void VYNTripListVC::fetchData() {
    hideZError();
    showHUD(*this);
    viewModel_->fetchTripList([self = weakSelf()](std::shared_ptr<ZError> error) {
        const auto screen = self.lock();
        if (!screen) {
            return;
        }
        // Done before the branch, so the loader goes away on failure as well as on success.
        hideHUD(*screen);
        if (error) {
            // The action is set before the record is handed on to the error state. It captures the
            // screen weakly, because the screen's own error state holds the record and a strong
            // capture could form a cycle.
            error->setAction([self] {
                if (const auto again = self.lock()) {
                    again->fetchData();
                }
            });
            screen->showErrorView(std::move(error));
            return;
        }
        screen->reloadData();
    });
}

// Runs after a successful reply only, and it is where this screen sets the bar's title. Rows must
// be reloaded here, as the table's counts and cells are read from the view model's new list.
void VYNTripListVC::reloadData() {
    hideZError();
    navBar_->config(viewModel_->navBarTitle());
    tableView_->reloadData();
}

void VYNTripListVC::showErrorView(std::shared_ptr<ZError> error) {
    showZError(std::make_shared<VYNTripErrorVM>(std::move(error)), *navBar_);
}

void VYNTripListVC::didTapTrip(VYNTripTVC& /*cell*/, const std::optional<IndexPath>& indexPath) {
    if (!indexPath) {
        return;
    }
    const auto id = viewModel_->dataForIndexPath(*indexPath)->id();
    // Without an id there is no trip to ask alerts for, so the tap is ignored.
    if (!id) {
        return;
    }
    pushVC(*this, std::make_shared<VYNTripAlertVC>(std::make_shared<VYNAlertVM>(id)), true);
}

void VYNTripListVC::openRemovalSheet(const IndexPath& indexPath) {
    auto removal = std::make_shared<RemoveTripTypeView>();
    removal->pastTripVC = weakSelf();
    // The row is resolved to an id when the sheet opens, so a refresh that reorders the list
    // meanwhile does not change which trip the sheet is about.
    const auto tripId = viewModel_->dataForIndexPath(indexPath)->id().value_or("");
    auto sheet = ZSheetViewController::create(ZSheetType::normal, removal);
    removal->tripId = tripId;
    presentViewController(*this, sheet, UIViewController::ModalPresentationStyle::currentContext, true);
}

int VYNTripListVC::numberOfSections(UITableView& /*tableView*/) {
    return viewModel_->numberOfSections();
}

int VYNTripListVC::tableViewNumberOfRowsInSection(UITableView& /*tableView*/, int section) {
    return viewModel_->numberOfRowsInSection(section);
}

std::shared_ptr<UITableViewCell> VYNTripListVC::tableViewCellForRowAt(UITableView& tableView,
                                                                      const IndexPath& indexPath) {
    auto cell = dequeueCell<VYNTripTVC>(tableView, indexPath);
    // Set at every dequeue, because the cell may be new and have no delegate yet.
    cell->setDelegate(
        std::weak_ptr<VYNTripTVCDelegate>(std::static_pointer_cast<VYNTripListVC>(shared_from_this())));
    cell->config(*viewModel_->dataForIndexPath(indexPath), indexPath);
    return cell;
}

// Rows must count as editable, or the table offers no swipe actions for them.
bool VYNTripListVC::tableViewCanEditRowAt(UITableView& /*tableView*/, const IndexPath& /*indexPath*/) {
    return true;
}

// The one section has no title, so no header.
CGFloat VYNTripListVC::tableViewHeightForHeaderInSection(UITableView& /*tableView*/, int /*section*/) {
    return 0;
}

CGFloat VYNTripListVC::tableViewHeightForFooterInSection(UITableView& /*tableView*/, int /*section*/) {
    // Leaves the footer's height to the table, while the header is fixed at zero.
    return UITableView::automaticDimension;
}

std::shared_ptr<UISwipeActionsConfiguration>
VYNTripListVC::tableViewTrailingSwipeActionsConfigurationForRowAt(UITableView& /*tableView*/,
                                                                  const IndexPath& indexPath) {
    auto edit = std::make_shared<UIContextualAction>(
        UIContextualAction::Style::normal, "Edit",
        [self = weakSelf(), indexPath](UIContextualAction&, UIView&, std::function<void(bool)> completion) {
            if (const auto screen = self.lock()) {
                screen->openRemovalSheet(indexPath);
            }
            // Called even when the screen has gone: the system waits for it to end the swipe
            // action.
            completion(true);
        });
    edit->setImage(ImageConfig::edit());
    edit->setBackgroundColor(ZColor::phantomgrey02());
    return std::make_shared<UISwipeActionsConfiguration>(std::vector{edit});
}

}  // namespace vyn
