#include "Live/VYNHomeScreenVC.hpp"

#include "foundation/NotificationCenter.hpp"
#include "vyncore/VynCoreVYNStorage.hpp"

namespace vyn {

VYNHomeScreenVC::VYNHomeScreenVC() : viewModel_(std::make_shared<VYNHomeScreenVM>()) {}

VYNHomeScreenVC::~VYNHomeScreenVC() {
    if (refreshObserver_) {
        NotificationCenter::defaultCenter().removeObserver(refreshObserver_);
    }
}

void VYNHomeScreenVC::viewDidLoad() {
    ZBaseViewController::viewDidLoad();
    viewModel_->setupSegmentsSDK();
    viewModel_->registerHomeRegion();
    viewModel_->startUploader();
    std::weak_ptr<VYNHomeScreenVC> weakSelf = std::static_pointer_cast<VYNHomeScreenVC>(shared_from_this());
    refreshObserver_ = NotificationCenter::defaultCenter().addObserver(homeScreenRefresh, nullptr, nullptr,
                                                                       [weakSelf](const Notification&) {
                                                                           if (auto self = weakSelf.lock()) {
                                                                               self->fetchHomeData();
                                                                           }
                                                                       });
}

void VYNHomeScreenVC::viewWillAppear(bool animated) {
    ZBaseViewController::viewWillAppear(animated);
    if (VynCoreVYNStorage().isLoggedIn()) {
        fetchHomeData();
    }
}

void VYNHomeScreenVC::fetchHomeData() {
    std::weak_ptr<VYNHomeScreenVC> weakSelf = std::static_pointer_cast<VYNHomeScreenVC>(shared_from_this());
    viewModel_->fetchData([weakSelf](std::shared_ptr<ZError> error) {
        if (auto self = weakSelf.lock()) {
            self->fetchError_ = std::move(error);
        }
    });
}

}  // namespace vyn
