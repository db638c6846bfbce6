/*
 * Shows one trip's alerts on a map or in a list, both fed by the view model's filtered alerts.
 * Loading builds the bar, strip and chips, then fetches; the reply queues the map and either shows
 * an error with a retry or fills in the bar and chips. A chip tap changes the filter in the view
 * model, after which the chips, list and markers are brought up to date from it. The filter lives
 * in the view model alone, so it survives a swap between map and list.
 */
#include "Trip/Alerts/VYNTripAlertVC.hpp"

#include "Home/Setting/View/ZMapView.hpp"

#include "Trip/Alerts/AlertButtonTag.hpp"
#include "Trip/Alerts/TripListView.hpp"
#include "Trip/Alerts/TripMapView.hpp"
#include "Trip/Cells/VYNAlertTVC.hpp"
#include "Trip/VYNTripErrorVM.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Buttons/ZButton.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Color/ZGradient.hpp"
#include "UIKit/Constants/ZConstants.hpp"
#include "UIKit/ErrorView/ZError.hpp"
#include "UIKit/Helper/ImageConfig.hpp"
#include "UIKit/UITableView/TableViewExtensions.hpp"
#include "UIKit/UITableView/ZTableView.hpp"
#include "UIKit/UIViews/ZUIView.hpp"
#include "UIKit/ViewController/NavBarInstallers.hpp"
#include "UIKit/ZLoader/ZLoaderPresenter.hpp"
#include "dispatch/DispatchQueue.hpp"
#include "uikit/UIScreen.hpp"

namespace vyn {
namespace {

constexpr CGFloat kChipCornerRadius = 4;

std::shared_ptr<VynCoreVYNTripAlertType> alertType(AlertButtonTag tag) {
    switch (tag) {
        case AlertButtonTag::overSpeedingButtonTag:
            return VynCoreVYNTripAlertType::overspeeding();
        case AlertButtonTag::harshAccelerationButtonTag:
            return VynCoreVYNTripAlertType::rapidacc();
        case AlertButtonTag::hardBrakingButtonTag:
            break;
    }
    // Hard braking is returned after the switch so that each path yields a type; a value outside
    // the enum would end here too.
    return VynCoreVYNTripAlertType::hardbraking();
}

void toggleButtonUIState(ZButton& button, bool option) {
    button.setBackgroundColor(option ? ZColor::evergreen06() : ZColor::phantomgrey09());
}

}  // namespace

VYNTripAlertVC::VYNTripAlertVC(std::shared_ptr<VYNAlertVM> vm) : viewModel_(std::move(vm)) {}

// Works only once a shared_ptr owns the screen, so it must not be called from the constructor. The
// callbacks capture this weak pointer and lock it when they run, so a screen that has gone away is
// skipped.
std::weak_ptr<VYNTripAlertVC> VYNTripAlertVC::weakSelf() {
    return std::static_pointer_cast<VYNTripAlertVC>(shared_from_this());
}

void VYNTripAlertVC::viewDidLoad() {
    ZBaseViewController::viewDidLoad();
    // The order matters: the strip is placed below the bar, the chips are centred on the strip,
    // and the fetch's reply uses the bar and chips.
    createNavBar();
    createFilterView();
    createFilterOptions();
    // The bar stays in front of the strip and chips, so an error state slid in below the bar covers them.
    view()->bringSubviewToFront(navBar_.get());
    fetchData();
}

void VYNTripAlertVC::createNavBar() {
    navBar_ =
        addNavBar<RUKNavBarDataSource>(*this, {RUKNavBarItem::backDark, RUKNavBarItem::alertList}, true);
    // The screen owns the bar and the bar keeps this action, so a strong capture would make a
    // cycle and neither would be freed.
    navBar_->actionFor(RUKNavBarItem::alertList, [self = weakSelf()] {
        if (const auto screen = self.lock()) {
            screen->toggleView();
        }
    });
}

void VYNTripAlertVC::createFilterView() {
    const CGFloat height = rawValue(ZConstants::Padding::k80);
    filterView_ = std::make_shared<ZUIView>();
    view()->addSubview(filterView_);
    setBelowView(*filterView_, *navBar_);
    setLeadingConstraint(*filterView_, *view());
    setTrailingConstraint(*filterView_, *view());
    setHeightConstraint(*filterView_, height);
    auto gradient = ZGradient::getGradientLayer(ZGradientType::grey);
    // A bare layer takes no part in Auto Layout, so its frame is set by hand, from the screen's
    // width and the same height as the strip.
    gradient->setFrame(CGRect(0, 0, UIScreen::main().bounds().size.width, height));
    filterView_->layer()->addSublayer(gradient);
}

// Needs filterView_ to exist. The chip is a child of the screen's view and only lines up with the
// strip's vertical centre; the caller must still place it horizontally.
std::shared_ptr<ZButton> VYNTripAlertVC::makeChip(std::shared_ptr<UIImage> image, int tag) {
    auto chip = std::make_shared<ZButton>();
    chip->setImage(std::move(image), UIControl::State::normal);
    chip->setBackgroundColor(ZColor::phantomgrey09());
    chip->layer()->setCornerRadius(kChipCornerRadius);
    // All chips share one action, which tells them apart by this tag.
    chip->setTag(tag);
    chip->addTarget(this, &VYNTripAlertVC::toggleHarshEventButtonTapped, UIControl::Event::touchUpInside);
    view()->addSubview(chip);
    setSameWidthAndHeightConstraint(*chip, rawValue(ZConstants::Padding::k48));
    setCenterYConstraint(*chip, *filterView_);
    return chip;
}

void VYNTripAlertVC::createFilterOptions() {
    overspeedButton_ =
        makeChip(ImageConfig::speedLimitInverse(), static_cast<int>(AlertButtonTag::overSpeedingButtonTag));
    rapidAccButton_ = makeChip(ImageConfig::rapidAccInverse(),
                               static_cast<int>(AlertButtonTag::harshAccelerationButtonTag));
    harshBrakingButton_ =
        makeChip(ImageConfig::brakeInverse(), static_cast<int>(AlertButtonTag::hardBrakingButtonTag));
    // The chips form a chain from the strip's leading edge, each placed after the one before, so
    // removing one means placing its follower again.
    setLeadingConstraint(*overspeedButton_, *filterView_, ZConstants::Padding::k16);
    setAfterView(*rapidAccButton_, *overspeedButton_, ZConstants::Padding::k16);
    setAfterView(*harshBrakingButton_, *rapidAccButton_, ZConstants::Padding::k16);
}

// Runs for the first load and for each retry, so an error from an earlier attempt is hidden before
// the loader appears.
void VYNTripAlertVC::fetchData() {
    hideZError();
    showHUD(*this);
    viewModel_->fetchAlertList([self = weakSelf()](std::shared_ptr<ZError> error) {
        const auto screen = self.lock();
        if (!screen) {
            return;
        }
        // This only queues the work. The queued block looks at the route itself and adds no map
        // when there is none, so it can be called before the error is checked.
        screen->initilizeMap();
        hideHUD(*screen);
        if (error) {
            // The retry action is kept by the error, so it too holds the screen weakly and runs
            // the whole fetch again.
            error->setAction([self] {
                if (const auto again = self.lock()) {
                    again->fetchData();
                }
            });
            screen->showZError(std::make_shared<VYNTripErrorVM>(std::move(error)), *screen->navBar_);
            return;
        }
        screen->reloadData();
    });
}

// Runs after a successful fetch. The markers are not redrawn here, because the map block queued by
// the same reply draws them.
void VYNTripAlertVC::reloadData() {
    hideZError();
    navBar_->config(viewModel_->navBarTitle(), viewModel_->navBarSubTitle());
    syncChips();
    if (tripListView_) {
        tripListView_->tableView()->reloadData();
    }
}

void VYNTripAlertVC::initilizeMap() {
    DispatchQueue::main()->async([self = weakSelf()] {
        const auto screen = self.lock();
        if (!screen || !screen->viewModel_->route()) {
            return;
        }
        auto map = std::make_shared<TripMapView>();
        map->setBackgroundColor(UIColor::green());
        screen->view()->addSubview(map);
        setBelowView(*map, *screen->filterView_);
        setLeadingConstraint(*map, *screen->view());
        setTrailingConstraint(*map, *screen->view());
        setBottomConstraint(*map, *screen->view());
        // Must be set before reloadMarkers below, which returns at once when there is no map half.
        screen->tripMapView_ = map;
        // config creates the inner map, so the delegate can be set only after it.
        map->config(screen->viewModel_->route(), screen->viewModel_->getFilteredAlerts());
        map->mapView()->setDelegate(std::weak_ptr<ZMapViewDelegate>(screen));
        // config has drawn just the route; this call adds the alerts.
        screen->reloadMarkers();
    });
}

void VYNTripAlertVC::setupTripListView() {
    auto list = std::make_shared<TripListView>();
    const auto self = std::static_pointer_cast<VYNTripAlertVC>(shared_from_this());
    // The aliasing constructor makes a pointer to the data source base that shares ownership with
    // the screen. A fresh shared_ptr made from this would start a second count and delete the
    // screen twice.
    list->tableView()->setDataSource(std::shared_ptr<UITableViewDataSource>(self, this));
    list->tableView()->setDelegate(std::shared_ptr<UITableViewDelegate>(self, this));
    view()->addSubview(list);
    setBelowView(*list, *filterView_);
    setLeadingConstraint(*list, *view());
    setTrailingConstraint(*list, *view());
    setBottomConstraint(*list, *view());
    tripListView_ = list;
}

// alertState_ is true while the map half is chosen, as at the start. The first tap removes the
// map, builds a list and sets it to false; the second removes the list, queues a map and sets it
// back to true. The removed half stays in its member until a new one replaces it, so a set pointer
// does not mean the half is on screen.
void VYNTripAlertVC::toggleView() {
    if (alertState_) {
        if (tripMapView_) {
            tripMapView_->removeFromSuperview();
        }
        setupTripListView();
    } else {
        if (tripListView_) {
            tripListView_->removeFromSuperview();
        }
        initilizeMap();
    }
    alertState_ = !alertState_;
}

void VYNTripAlertVC::toggleHarshEventButtonTapped(UIButton* sender) {
    // A null sender becomes -1, which fails the range check: no filter changes, but the list and
    // markers are still refreshed. Tag 1 passes and becomes rapid acceleration.
    const int tag = sender != nullptr ? sender->tag() : -1;
    if (tag >= 0 && tag <= static_cast<int>(AlertButtonTag::hardBrakingButtonTag)) {
        viewModel_->toggleFromMPP(
            VynCoreVYNAlertTypeVO("", std::nullopt, alertType(static_cast<AlertButtonTag>(tag)), false));
        syncChips();
    }
    refreshFilterData();
    reloadMarkers();
}

// The flags are read back from the view model rather than flipped on a tap, so chips and filter
// cannot drift apart.
void VYNTripAlertVC::syncChips() {
    overspeedButtonState_ = viewModel_->isApplied(VynCoreVYNTripAlertType::overspeeding());
    rapidAccState_ = viewModel_->isApplied(VynCoreVYNTripAlertType::rapidacc());
    hardBrakingState_ = viewModel_->isApplied(VynCoreVYNTripAlertType::hardbraking());
    toggleButtonUIState(*overspeedButton_, overspeedButtonState_);
    toggleButtonUIState(*rapidAccButton_, rapidAccState_);
    toggleButtonUIState(*harshBrakingButton_, hardBrakingState_);
}

void VYNTripAlertVC::refreshFilterData() {
    if (tripListView_) {
        tripListView_->tableView()->reloadData();
    }
}

void VYNTripAlertVC::reloadMarkers() {
    if (!tripMapView_) {
        return;
    }
    // The old markers go first, since drawing only adds to what is there; the new list must be
    // stored before it is drawn.
    tripMapView_->removeAllMarkers();
    tripMapView_->refreshAlerts(viewModel_->getFilteredAlerts());
    tripMapView_->refreshTripMarkers();
}

int VYNTripAlertVC::numberOfSections(UITableView& /*tableView*/) {
    return viewModel_->numberOfSections();
}

int VYNTripAlertVC::tableViewNumberOfRowsInSection(UITableView& /*tableView*/, int section) {
    return viewModel_->numberOfRowsInSection(section);
}

std::shared_ptr<UITableViewCell> VYNTripAlertVC::tableViewCellForRowAt(UITableView& tableView,
                                                                       const IndexPath& indexPath) {
    auto cell = dequeueCell<VYNAlertTVC>(tableView, indexPath);
    // The row indexes the filtered alerts as they are now, so the table has to be reloaded after a
    // filter change or its old row count could run past the end.
    cell->config(*viewModel_->dataForIndexPath(indexPath), indexPath);
    return cell;
}

CGFloat VYNTripAlertVC::tableViewHeightForHeaderInSection(UITableView& /*tableView*/, int /*section*/) {
    return 0;
}

CGFloat VYNTripAlertVC::tableViewHeightForFooterInSection(UITableView& /*tableView*/, int /*section*/) {
    return UITableView::automaticDimension;
}

}  // namespace vyn
