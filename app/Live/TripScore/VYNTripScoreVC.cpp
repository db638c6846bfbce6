/*
 * Runs a table screen whose rows come from a view model. viewDidLoad builds the table and the
 * button, shows them or the empty state, and subscribes to the foreground notification. Later
 * refreshes take one of two paths: reloadRows derives the rows again from the same view model,
 * while refreshViewModel swaps the view model and decides the empty state too. The row count and
 * the cells both read the view model's stored row list, so a change to that list has to be
 * followed by a table reload.
 */
#include "Live/TripScore/VYNTripScoreVC.hpp"

#include <iostream>

#include "Live/TripScore/CarouselTextTVC.hpp"
#include "Live/TripScore/LiveTripStatusTVC.hpp"
#include "Live/TripScore/TripScoreBarTVC.hpp"
#include "Live/TripScore/UserAlertTVC.hpp"
#include "Live/TripScore/VYNLastTripTVC.hpp"
#include "Live/TripScore/VYNTripScoreController.hpp"
#include "Live/TripScore/VYNTripScoreVM.hpp"
#include "Trip/List/VYNTripListVC.hpp"
#include "Trip/VYNTripErrorVM.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Buttons/ZNavBarRightButton.hpp"
#include "UIKit/Constants/ZConstants.hpp"
#include "UIKit/PermissionController/AppLinksManager.hpp"
#include "UIKit/UITableView/TableViewExtensions.hpp"
#include "UIKit/UITableView/ZTableView.hpp"
#include "UIKit/UIViews/UIViewAnimations.hpp"
#include "UIKit/ViewController/UIViewControllerExtensions.hpp"
#include "foundation/NotificationCenter.hpp"
#include "uikit/UIApplication.hpp"

namespace vyn {

VYNTripScoreVC::VYNTripScoreVC(std::shared_ptr<VYNTripScoreVM> viewModel)
    : viewModel_(std::move(viewModel)) {}

VYNTripScoreVC::~VYNTripScoreVC() {
    // The observer is set in viewDidLoad, so a controller whose view never loaded has nothing to
    // remove.
    if (foregroundObserver_) {
        NotificationCenter::defaultCenter().removeObserver(foregroundObserver_);
    }
}

void VYNTripScoreVC::viewDidLoad() {
    ZBaseViewController::viewDidLoad();
    // setupView comes first because updateView hides or shows the table and the button that it
    // creates.
    setupView();
    updateView();
    // shared_from_this needs an object already held by a shared_ptr, so this cannot move to the
    // constructor. The closure captures weakly because the notification centre keeps it: a strong
    // capture would keep the controller alive, and the destructor that removes the observer would
    // not run.
    std::weak_ptr<VYNTripScoreVC> weakSelf = std::static_pointer_cast<VYNTripScoreVC>(shared_from_this());
    foregroundObserver_ = NotificationCenter::defaultCenter().addObserver(
        UIApplication::willEnterForegroundNotification, nullptr, nullptr, [weakSelf](const Notification&) {
            if (const auto self = weakSelf.lock()) {
                self->willEnterForeground();
            }
        });
    VYNTripScoreController::instance() = weakSelf;
}

void VYNTripScoreVC::viewWillAppear(bool animated) {
    ZBaseViewController::viewWillAppear(animated);
    reloadRows();
}

void VYNTripScoreVC::willEnterForeground() {
    // Returning from the settings app does not call viewWillAppear, so without this reload a
    // permission changed there would leave the old row in place.
    reloadRows();
}

void VYNTripScoreVC::reloadRows() {
    // The row list is rebuilt before the table asks for it. The empty state is not decided again
    // here, because it depends on the score and not on the permissions.
    viewModel_->refreshCellTypes();
    tableView_->reloadData();
}

void VYNTripScoreVC::setupView() {
    createTableView();
    createFloatingAction();
}

void VYNTripScoreVC::createTableView() {
    tableView_ = std::make_shared<ZTableView>(CGRect::zero(), UITableView::Style::grouped);
    const auto self = std::static_pointer_cast<VYNTripScoreVC>(shared_from_this());
    // The aliasing constructor yields a pointer to the data source part of this object that shares
    // the controller's reference count. A shared_ptr made from plain this would count separately
    // and delete the controller a second time.
    tableView_->setDataSource(std::shared_ptr<UITableViewDataSource>(self, this));
    tableView_->setDelegate(std::shared_ptr<UITableViewDelegate>(self, this));
    view()->addSubview(tableView_);
    setTopConstraintWithSafeArea(*tableView_, *view(), 0);
    setLeadingConstraint(*tableView_, *view(), 0);
    setTrailingConstraint(*tableView_, *view(), 0);
    setBottomConstraintWithSafeArea(*tableView_, *view(), 0);
    // Each cell type that tableViewCellForRowAt dequeues is registered here; a new row kind with
    // its own cell needs a line in both places.
    registerCell<TripScoreBarTVC>(*tableView_);
    registerCell<CarouselTextTVC>(*tableView_);
    registerCell<VYNLastTripTVC>(*tableView_);
    registerCell<LiveTripStatusTVC>(*tableView_);
    registerCell<UserAlertTVC>(*tableView_);
}

void VYNTripScoreVC::createFloatingAction() {
    actionButton_ = std::make_shared<ZNavBarRightButton>(ZNavBarRightButtonType::light);
    actionButton_->setData(ZIcon::car, viewModel_->actionText());
    // Added after the table, so the button floats over the rows.
    view()->addSubview(actionButton_);
    setBottomConstraintWithSafeArea(*actionButton_, *view(), 0);
    setCenterXConstraint(*actionButton_, *view(), 0);
    actionButton_->addTarget(this, &VYNTripScoreVC::actionButtonTapped, UIControl::Event::touchUpInside);
}

void VYNTripScoreVC::updateView() {
    if (viewModel_->showEmptyView()) {
        zHide(*tableView_);
        zHide(*actionButton_);
        showErrorView(alertsEmptyView());
        return;
    }
    // Also runs when no error is up, as on a first load with a score; it matters when an earlier
    // view model had left the empty state showing.
    hideZError();
    zShow(*tableView_);
    zShow(*actionButton_);
}

void VYNTripScoreVC::showErrorView(std::shared_ptr<ZError> error) {
    showZError(std::make_shared<VYNTripErrorVM>(std::move(error)), *view());
}

// The state is decided again for every reply, so a first trip fills a tab that opened empty and a reply
// without a score empties a filled one.
void VYNTripScoreVC::refreshViewModel(std::shared_ptr<VYNTripScoreVM> viewModel) {
    std::cout << viewModel_->score() << ' ' << viewModel_->scoreText() << std::endl;
    // The new view model derived its rows in its constructor, so a reload is enough. The view must
    // have loaded before this runs, since the table does not exist until then.
    viewModel_ = std::move(viewModel);
    tableView_->reloadData();
    updateView();
}

void VYNTripScoreVC::actionButtonTapped() {
    pushVC(*this, std::make_shared<VYNTripListVC>(), true);
}

int VYNTripScoreVC::tableViewNumberOfRowsInSection(UITableView& /*tableView*/, int /*section*/) {
    return viewModel_->numberOfItems();
}

std::shared_ptr<UITableViewCell> VYNTripScoreVC::tableViewCellForRowAt(UITableView& tableView,
                                                                       const IndexPath& indexPath) {
    // The index selects a kind from the current list, not a fixed position: with a score bar but
    // no carousel texts, row 1 is the last trip.
    switch (viewModel_->cellType(indexPath)) {
        case TripScoreCellType::tripScore: {
            auto cell = dequeueCell<TripScoreBarTVC>(tableView, indexPath);
            cell->config(*viewModel_);
            return cell;
        }
        case TripScoreCellType::carousel: {
            auto cell = dequeueCell<CarouselTextTVC>(tableView, indexPath);
            cell->config(viewModel_);
            return cell;
        }
        case TripScoreCellType::lastTrip: {
            auto cell = dequeueCell<VYNLastTripTVC>(tableView, indexPath);
            cell->config(viewModel_);
            return cell;
        }
        case TripScoreCellType::tripStatus: {
            auto cell = dequeueCell<LiveTripStatusTVC>(tableView, indexPath);
            cell->config(viewModel_);
            return cell;
        }
        case TripScoreCellType::userAlert:
            return userAlertCell(tableView, indexPath);
    }
    return nullptr;
}

std::shared_ptr<UITableViewCell> VYNTripScoreVC::userAlertCell(UITableView& tableView,
                                                               const IndexPath& indexPath) {
    auto cell = dequeueCell<UserAlertTVC>(tableView, indexPath);
    switch (viewModel_->userAlertStatus()) {
        case UserAlertType::locationPermissionDenied:
            cell->config(ZConstants::locationUserAlertTitle(), ZConstants::locationUserAlertSubtitle());
            break;
        case UserAlertType::activityPermissionDenied:
            cell->config(ZConstants::activityUserAlertTitle(), ZConstants::activityUserAlertSubtitle());
            break;
        // The view model adds the permission row only together with a denied status, so the row
        // list does not lead here.
        case UserAlertType::none:
            break;
    }
    return cell;
}

CGFloat VYNTripScoreVC::tableViewHeightForHeaderInSection(UITableView& /*tableView*/, int /*section*/) {
    return 0;
}

void VYNTripScoreVC::tableViewDidSelectRowAt(UITableView& /*tableView*/, const IndexPath& indexPath) {
    // The kind is looked up because the permission row comes last and its index shifts with the
    // number of rows above it.
    if (viewModel_->cellType(indexPath) == TripScoreCellType::userAlert) {
        AppLinksManager::launchSettingsApp();
    }
}

}  // namespace vyn
