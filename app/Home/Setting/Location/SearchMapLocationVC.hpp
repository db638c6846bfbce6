#pragma once

#include <memory>

#include "Home/Setting/Location/SearchMapLocationVCDelegate.hpp"
#include "Home/Setting/Location/SearchMapLocationVM.hpp"
#include "Home/Setting/View/ZMapViewDelegate.hpp"
#include "UIKit/Helper/RUKNavBarDataSource.hpp"
#include "UIKit/NavigationBar/ZNavBar.hpp"
#include "UIKit/ViewController/ZBaseViewController.hpp"

namespace vyn {

class SearchMapHeaderView;
class ZFlatButton;
class ZMapView;

// The map location picker: the map moves under a fixed centre pin; each time it rests the address at the
// camera target is looked up (under the full-screen loader) and shown in the banner; "Confirm Pick Up
// Location" hands the address at the target to the delegate, which closes the picker. Main thread only.
class SearchMapLocationVC : public ZBaseViewController, public ZMapViewDelegate {
public:
    explicit SearchMapLocationVC(std::shared_ptr<SearchMapLocationVM> viewModel);

    std::shared_ptr<SearchMapLocationVCDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<SearchMapLocationVCDelegate> delegate) { delegate_ = std::move(delegate); }

    const std::shared_ptr<ZNavBar<RUKNavBarDataSource>>& navBar() const { return navBar_; }
    const std::shared_ptr<SearchMapHeaderView>& headerView() const { return headerView_; }
    const std::shared_ptr<ZMapView>& mapView() const { return mapView_; }
    const std::shared_ptr<ZFlatButton>& actionButton() const { return actionButton_; }
    const std::shared_ptr<SearchMapLocationVM>& viewModel() const { return viewModel_; }

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    virtual void primaryButtonTapped();
    // The banner shows the view model's address.
    virtual void updateView();

    void mapViewDidChangePosition(ZMapView& mapView, bool idle) final;
    void mapViewLocationUpdated(ZMapView&) final {}
    void mapView(ZMapView&, CLAuthorizationStatus) final {}
    void mapViewDidTapMyLocationButton(ZMapView&) final {}

protected:
    virtual void setupView();
    virtual void createNavBar();
    virtual void createHeaderView();
    virtual void createMapView();
    virtual void createActionButton();

private:
    CLLocationCoordinate2D cameraTarget() const;

    std::shared_ptr<ZNavBar<RUKNavBarDataSource>> navBar_;
    std::shared_ptr<SearchMapHeaderView> headerView_;
    std::shared_ptr<ZMapView> mapView_;
    std::shared_ptr<ZFlatButton> actionButton_;
    std::weak_ptr<SearchMapLocationVCDelegate> delegate_;
    std::shared_ptr<SearchMapLocationVM> viewModel_;
};

}  // namespace vyn
