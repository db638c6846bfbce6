#include "Live/VYNHomeScreenVC.hpp"

#include "Live/LifetimeScore/VYNLifetimeScoreVC.hpp"
#include "Live/LifetimeScore/VYNLifetimeScoreVM.hpp"
#include "Live/TripScore/VYNTripScoreVC.hpp"
#include "Live/TripScore/VYNTripScoreVM.hpp"
#include "OnBoarding/OnBoardingInitializer.hpp"
#include "Trip/VYNTripErrorVM.hpp"
#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/CustomView/ZErrorView/ZErrorView.hpp"
#include "UIKit/Helper/RUKNavBarDataSource.hpp"
#include "UIKit/NavigationBar/ZNavBar.hpp"
#include "UIKit/UIViews/UIViewAnimations.hpp"
#include "UIKit/UIViews/ZUIView.hpp"
#include "UIKit/ViewController/NavBarInstallers.hpp"
#include "UIKit/ZLoader/ZLoaderPresenter.hpp"
#include "ZLocalizable.hpp"
#include "foundation/NotificationCenter.hpp"
#include "vyncore/VynCoreVYNStorage.hpp"

namespace vyn {

using Padding = ZConstants::Padding;

VYNHomeScreenVC::VYNHomeScreenVC() : viewModel_(std::make_shared<VYNHomeScreenVM>()) {}

VYNHomeScreenVC::~VYNHomeScreenVC() {
    if (refreshObserver_) {
        NotificationCenter::defaultCenter().removeObserver(refreshObserver_);
    }
}

void VYNHomeScreenVC::viewDidLoad() {
    ZBaseViewController::viewDidLoad();
    viewModel_->setupSegmentsSDK();
    viewModel_->resetHomeRegion();
    viewModel_->startUploader();
    setupView();
    std::weak_ptr<VYNHomeScreenVC> weakSelf = std::static_pointer_cast<VYNHomeScreenVC>(shared_from_this());
    refreshObserver_ = NotificationCenter::defaultCenter().addObserver(homeScreenRefresh, nullptr, nullptr,
                                                                       [weakSelf](const Notification&) {
                                                                           if (auto self = weakSelf.lock()) {
                                                                               self->refreshHomeScreenData();
                                                                           }
                                                                       });
}

void VYNHomeScreenVC::viewWillAppear(bool animated) {
    ZBaseViewController::viewWillAppear(animated);
    showLatestData();
}

void VYNHomeScreenVC::showLatestData() {
    if (VynCoreVYNStorage().isLoggedIn()) {
        fetchData();
    } else {
        OnBoardingInitializer::initiateLogin(*this, false);
    }
}

void VYNHomeScreenVC::setupView() {
    createNavBar();
    createSegmentControl();
    createContainerView();
    view()->setBackgroundColor(ZColor::black());
}

// The bar's white title stands on the screen's black; the bar carries that black itself, so the white error
// state drawn under it cannot wash the title out.
void VYNHomeScreenVC::createNavBar() {
    navBar_ = addNavBar<RUKNavBarDataSource>(*this, {RUKNavBarItem::intro});
    navBar_->setBackgroundColor(ZColor::black());
    navBar_->config(zLocalized(ZLocalizable::home));
    handleItemActions();
}

void VYNHomeScreenVC::handleItemActions() {
    std::weak_ptr<VYNHomeScreenVC> weakSelf = std::static_pointer_cast<VYNHomeScreenVC>(shared_from_this());
    navBar_->actionFor(RUKNavBarItem::intro, [weakSelf] {
        if (const auto self = weakSelf.lock()) {
            self->openIntro();
        }
    });
}

void VYNHomeScreenVC::openIntro() {
    OnBoardingInitializer::initiateLogin(*this, true);
}

void VYNHomeScreenVC::createSegmentControl() {
    segmentControl_ = std::make_shared<ZCustomSegmentControl>(ZCustomSegmentControlType::dark);
    zHide(*segmentControl_);
    segmentControl_->delegate = std::static_pointer_cast<VYNHomeScreenVC>(shared_from_this());
    view()->addSubview(segmentControl_);
    setBelowView(*segmentControl_, *navBar_, Padding::k16);
    setSameLeadingTrailingConstraints(*segmentControl_, *view(), Padding::k16);
    setHeightConstraint(*segmentControl_, rawValue(ZConstants::SegmentControlHeight::primary));
    segmentControl_->config(viewModel_->segmentNames(), viewModel_->segmentDefaultIndex());
}

void VYNHomeScreenVC::createContainerView() {
    containerView_ = std::make_shared<ZUIView>();
    zHide(*containerView_);
    view()->addSubview(containerView_);
    setBelowView(*containerView_, *segmentControl_, Padding::k8);
    setLeadingConstraint(*containerView_, *view(), 0);
    setTrailingConstraint(*containerView_, *view(), 0);
    setBottomConstraint(*containerView_, *view(), 0);
}

void VYNHomeScreenVC::fetchData() {
    fetchData(nullptr);
}

// The retry holds the screen weakly: the error it sits on belongs to the screen.
void VYNHomeScreenVC::fetchData(std::function<void(bool)> completion) {
    showHUD(*this);
    hideZError();
    std::weak_ptr<VYNHomeScreenVC> weakSelf = std::static_pointer_cast<VYNHomeScreenVC>(shared_from_this());
    viewModel_->fetchData([weakSelf, completion = std::move(completion)](std::shared_ptr<ZError> error) {
        const auto self = weakSelf.lock();
        if (!self) {
            return;
        }
        hideHUD(*self);
        self->fetchError_ = error;
        if (error) {
            error->setAction([weakSelf] {
                if (const auto screen = weakSelf.lock()) {
                    screen->fetchData();
                }
            });
            self->showErrorView(error);
        } else {
            self->showFreshData();
        }
        if (completion) {
            completion(error == nullptr);
        }
    });
}

// A successful fetch already showed its data; a failed one leaves a trip-score tab without any. No tab is
// made for the failure: it would cover the error state, whose retry is the only way on.
void VYNHomeScreenVC::refreshHomeScreenData() {
    std::weak_ptr<VYNHomeScreenVC> weakSelf = std::static_pointer_cast<VYNHomeScreenVC>(shared_from_this());
    fetchData([weakSelf](bool succeeded) {
        const auto self = weakSelf.lock();
        if (self && !succeeded && self->tripScoreVC_) {
            self->tripScoreVC_->refreshViewModel(self->makeTripScoreVM());
        }
    });
}

// Every successful fetch reaches the tabs, so the screen shown again (after a trip or a removal) shows
// the new reply: the trip-score tab takes a view model over it, and a lifetime tab made from an older
// reply is dropped, to be made again from this one when next chosen.
void VYNHomeScreenVC::showFreshData() {
    if (tripScoreVC_) {
        tripScoreVC_->refreshViewModel(makeTripScoreVM());
    }
    if (lifetimeScoreVC_) {
        remove(lifetimeScoreVC_);
        lifetimeScoreVC_.reset();
    }
    updateViewFor(0);
}

std::shared_ptr<VYNTripScoreVM> VYNHomeScreenVC::makeTripScoreVM() const {
    return std::make_shared<VYNTripScoreVM>(viewModel_->tripScoreVO(), viewModel_->tripVO(),
                                            viewModel_->reasons());
}

void VYNHomeScreenVC::zSegmentContol(ZCustomSegmentControl& /*control*/, int itemSelectedAt) {
    if (containerView_) {
        updateViewFor(itemSelectedAt);
    }
}

void VYNHomeScreenVC::updateViewFor(int segment) {
    zShow(*segmentControl_);
    zShow(*containerView_);
    if (segment == 0) {
        remove(tripScoreTab());
        add(tripScoreTab());
    } else {
        remove(lifetimeTab());
        add(lifetimeTab());
    }
}

void VYNHomeScreenVC::add(const std::shared_ptr<UIViewController>& child) {
    addChild(child);
    view()->addSubview(child->view());
    view()->layoutIfNeeded();
    child->view()->setFrame(containerView_->frame());
    child->didMove(this);
}

void VYNHomeScreenVC::remove(const std::shared_ptr<UIViewController>& child) {
    child->willMove(nullptr);
    child->view()->removeFromSuperview();
    child->removeFromParent();
}

const std::shared_ptr<VYNTripScoreVC>& VYNHomeScreenVC::tripScoreTab() {
    if (!tripScoreVC_) {
        tripScoreVC_ = std::make_shared<VYNTripScoreVC>(makeTripScoreVM());
        add(tripScoreVC_);
    }
    return tripScoreVC_;
}

const std::shared_ptr<VYNLifetimeScoreVC>& VYNHomeScreenVC::lifetimeTab() {
    if (!lifetimeScoreVC_) {
        lifetimeScoreVC_ = std::make_shared<VYNLifetimeScoreVC>(
            std::make_shared<VYNLifetimeScoreVM>(viewModel_->lifeTimeScoreVO()));
        add(lifetimeScoreVC_);
    }
    return lifetimeScoreVC_;
}

// The tabs sit on top of the screen's views, so the error state is brought over them (the bar stays on
// top): a failed later fetch would otherwise be hidden under a tab.
void VYNHomeScreenVC::showErrorView(std::shared_ptr<ZError> error) {
    showZError(std::make_shared<VYNTripErrorVM>(std::move(error)), *navBar_);
    if (const auto shown = errorView()) {
        view()->bringSubviewToFront(shown.get());
        view()->bringSubviewToFront(navBar_.get());
    }
}

}  // namespace vyn
