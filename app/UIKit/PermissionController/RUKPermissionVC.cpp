#include "UIKit/PermissionController/RUKPermissionVC.hpp"

#include "Trip/AutoDetection/ZCoreMotionManager.hpp"
#include "UIKit/PermissionController/RUKPermissionVCHandler.hpp"

namespace vyn {

RUKPermissionVC::RUKPermissionVC(std::shared_ptr<RUKPermissionVM> viewModel)
    : rukPermissionVM_(std::move(viewModel)) {}

std::weak_ptr<RUKPermissionVC> RUKPermissionVC::weakSelf() {
    return std::static_pointer_cast<RUKPermissionVC>(shared_from_this());
}

void RUKPermissionVC::viewDidLoad() {
    UIViewController::viewDidLoad();
    initilizeHandler();
}

void RUKPermissionVC::didMove(UIViewController* parent) {
    UIViewController::didMove(parent);
    if (parent == nullptr) {
        RUKPermissionVCHandler::forget(*this);
    }
}

void RUKPermissionVC::initilizeHandler() {
    RUKPermissionVCHandler::setInstance(std::static_pointer_cast<RUKPermissionVC>(shared_from_this()));
}

void RUKPermissionVC::permissionButtonTapped() {
    const auto action = rukPermissionVM_->action();
    ZCoreMotionManager::shared()->promptActivityPermission([weak = weakSelf(), action] {
        if (const auto self = weak.lock()) {
            self->activityManagerVisited_ = true;
            action();
        }
    });
    if (!activityManagerVisited_ && permissionHandlerVisited_) {
        action();
    }
    permissionHandlerVisited_ = true;
}

}  // namespace vyn
