/*
 * Supplies the permission screen's localised texts and image, and picks the location step from the
 * current authorisation state each time the step runs. The result is a prompt, a request for wider
 * access, or the home screen.
 */
#include "UIKit/PermissionController/RUKPermissionVM.hpp"

#include "Location/VYNLocationManager.hpp"
#include "UIKit/Helper/ImageConfig.hpp"
#include "UIKit/PermissionController/RUKPermissionVCHandler.hpp"
#include "ZLocalizable.hpp"

namespace vyn {

RUKPermissionVM::RUKPermissionVM(PermissionType permissionType) : permissionType_(permissionType) {}

std::function<void()> RUKPermissionVM::action() const {
    // The step is a static function, so the returned callable holds no reference to this view
    // model and may outlive it.
    return &RUKPermissionVM::locationStep;
}

std::string RUKPermissionVM::permissionButtonTitle() const {
    return zLocalized(ZLocalizable::grantPermission);
}

std::string RUKPermissionVM::title() const {
    return zLocalized(ZLocalizable::locAccess);
}

std::shared_ptr<UIImage> RUKPermissionVM::imageName() const {
    return ImageConfig::quvLocationBluetoothPermission();
}

std::string RUKPermissionVM::subtitle() const {
    return zLocalized(ZLocalizable::locPermDesc);
}

void RUKPermissionVM::locationStep() {
    if (VYNLocationManager::isLocationPermissionNotDetermined()) {
        VYNLocationManager::shared()->authorize();
        return;
    }
    if (VYNLocationManager::locationServicesEnabled()) {
        VYNLocationManager::shared()->requestAlwaysOrOpenSettings();
        return;
    }
    // Reached once the permission is decided but location services are off.
    RUKPermissionVCHandler::moveOnToHomeScreen();
}

}  // namespace vyn
