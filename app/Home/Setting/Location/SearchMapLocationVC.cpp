/*
 * Runs the screen on which a place is picked by moving a map. Once the map comes to rest, the view
 * model looks up the address at the camera's target and the header shows it. The action button
 * looks up the target again and hands the address to the delegate. Both lookups answer through
 * callbacks that hold the controller weakly, so an answer arriving after the screen has gone is
 * dropped.
 */
#include "Home/Setting/Location/SearchMapLocationVC.hpp"

#include "Home/Setting/Location/LocationSearchMapConfig.hpp"
#include "Home/Setting/View/SearchMapHeaderView.hpp"
#include "Home/Setting/View/ZMapView.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Buttons/ZFlatButton.hpp"
#include "UIKit/ViewController/NavBarInstallers.hpp"
#include "UIKit/ZLoader/ZLoaderPresenter.hpp"
#include "maps/GMSMapView.hpp"

namespace vyn {

SearchMapLocationVC::SearchMapLocationVC(std::shared_ptr<SearchMapLocationVM> viewModel)
    : viewModel_(std::move(viewModel)) {}

void SearchMapLocationVC::viewDidLoad() {
    ZBaseViewController::viewDidLoad();
    setupView();
    updateView();
}

void SearchMapLocationVC::setupView() {
    // The order matters, since each view is placed relative to one made before it: the header
    // below the navigation bar, the map below the header, and the button directly above the map.
    createNavBar();
    createHeaderView();
    createMapView();
    createActionButton();
}

void SearchMapLocationVC::createNavBar() {
    navBar_ = addNavBar<RUKNavBarDataSource>(*this, {RUKNavBarItem::back});
}

void SearchMapLocationVC::createHeaderView() {
    headerView_ = std::make_shared<SearchMapHeaderView>();
    view()->insertSubviewBelow(headerView_, navBar_.get());
    setTopConstraint(*headerView_, *view());
    setSameLeadingTrailingConstraints(*headerView_, *view());
    headerView_->setDefaultElevation();
}

void SearchMapLocationVC::createMapView() {
    const auto config =
        std::make_shared<LocationSearchMapConfig>(viewModel_->defaultLat(), viewModel_->defaultLng());
    mapView_ = ZMapView::create(config);
    view()->insertSubviewBelow(mapView_, headerView_.get());
    setConstraintEqualTo(*mapView_, *view());
    // shared_from_this needs a shared_ptr to own the controller already, so this cannot move into
    // the constructor.
    mapView_->setDelegate(std::static_pointer_cast<SearchMapLocationVC>(shared_from_this()));
}

void SearchMapLocationVC::createActionButton() {
    actionButton_ = std::make_shared<ZFlatButton>(ZFlatButtonType::primary);
    view()->insertSubviewAbove(actionButton_, mapView_.get());
    setSameLeadingTrailingConstraints(*actionButton_, *view(), rawValue(ZConstants::Padding::k16));
    setBottomConstraintWithSafeArea(*actionButton_, *view(), ZConstants::Padding::k16);
    actionButton_->addTarget(this, &SearchMapLocationVC::primaryButtonTapped,
                             UIControl::Event::touchUpInside);
    actionButton_->setText(viewModel_->actionButtonText());
}

void SearchMapLocationVC::viewDidLayoutSubviews() {
    ZBaseViewController::viewDidLayoutSubviews();
    // Done after layout because the button's height is known only then. The padding is worked out
    // afresh on every pass, so it follows a change in that height.
    mapView_->addBottomPaddingToMap(actionButton_->frame().size.height + rawValue(ZConstants::Padding::k24));
}

void SearchMapLocationVC::updateView() {
    headerView_->config(viewModel_->completeAddress());
}

CLLocationCoordinate2D SearchMapLocationVC::cameraTarget() const {
    return mapView_->googleMapView()->camera().target;
}

void SearchMapLocationVC::mapViewDidChangePosition(ZMapView&, bool idle) {
    // Positions reported while the map is still moving are skipped, which avoids a loader and a
    // lookup for each step of a drag.
    if (!idle) {
        return;
    }
    showHUD(*this);
    std::weak_ptr<SearchMapLocationVC> weakSelf =
        std::static_pointer_cast<SearchMapLocationVC>(shared_from_this());
    // A lookup that finds nothing still takes the loader away; the banner then keeps its text.
    viewModel_->updateLocationText(cameraTarget(), [weakSelf](bool) {
        if (const auto self = weakSelf.lock()) {
            hideHUD(*self);
            self->updateView();
        }
    });
}

void SearchMapLocationVC::primaryButtonTapped() {
    std::weak_ptr<SearchMapLocationVC> weakSelf =
        std::static_pointer_cast<SearchMapLocationVC>(shared_from_this());
    // The target is read at the moment of the tap, so moving the map while the lookup runs does
    // not change which place is reported.
    viewModel_->address(cameraTarget(), [weakSelf](const LocationAddress& address) {
        const auto self = weakSelf.lock();
        if (!self) {
            return;
        }
        // Without a delegate the address goes nowhere. The address type travels along so that the
        // receiver knows which kind of address was picked.
        if (const auto owner = self->delegate()) {
            owner->searchMapLocationVC(*self, address, self->viewModel_->addressType());
        }
    });
}

}  // namespace vyn
