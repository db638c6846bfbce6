/*
 * Takes a merchant user from stored credentials to the first screen. Validation runs with a
 * callback: an error goes to the caller's completion, while success sets up the event segments,
 * checks the permissions and queues one of two screens on the main queue. The same three
 * permission checks pick the screen and fill the alert's text.
 */
#include "SDK/VynSdkManager.hpp"

#include "AnalyticsSuite/VYNSegmentsManager.hpp"
#include "Location/VYNLocationManager.hpp"
#include "SDK/VYNHomeScreenNavigator.hpp"
#include "Trip/AutoDetection/ZCoreMotionManager.hpp"
#include "UIKit/PermissionController/RUKPermissionVC.hpp"
#include "VYNApp.hpp"
#include "dispatch/DispatchQueue.hpp"
#include "uikit/UIAlertController.hpp"
#include "uikit/UINavigationController.hpp"

namespace vyn {
namespace {

std::string flag(bool value) {
    return value ? "true" : "false";
}

// "AP:<always missing>, LND:<not determined>, MP:<motion missing>", read at this moment.
std::string permissionSummary() {
    // Keep these three checks in step with isPermissionMissing, or the alert could show no "true"
    // while the permission screen opens.
    return "AP:" + flag(VYNLocationManager::isAlwaysPermissionDenied()) +
           ", LND:" + flag(VYNLocationManager::isLocationPermissionNotDetermined()) +
           ", MP:" + flag(ZCoreMotionManager::shared()->checkMotionPermission());
}

}  // namespace

VynSdkManager& VynSdkManager::shared() {
    static VynSdkManager instance;
    return instance;
}

VynSdkManager::VynSdkManager()
    : storageManager_(std::make_shared<VynCoreVYNStorage>()),
      loginVM_(std::make_shared<VynCoreVYNLoginVM>()) {}

void VynSdkManager::configure(const std::string& merchantId, const std::string& userToken) {
    storageManager_->setMerchantId(merchantId);
    storageManager_->setMerchantUserToken(userToken);
}

void VynSdkManager::initilizeSDK(std::shared_ptr<UIViewController> viewController, Completion completion) {
    // The pair is read through new storage objects, not storageManager_, so whatever configure
    // wrote has to be visible across instances.
    const auto merchantId = VynCoreVYNStorage().merchantId();
    const auto merchantUserToken = VynCoreVYNStorage().merchantUserToken();
    // The callback holds the host's screen strongly until validation answers. A failure calls
    // completion unchecked, and an empty std::function would throw there.
    loginVM_->validateMerchantUserMerchantId(
        merchantId, merchantUserToken, *VynCoreVYNEnvironment::testing(), false,
        [viewController = std::move(viewController),
         completion = std::move(completion)](const std::shared_ptr<VynCoreVYNError>& error) {
            if (error) {
                completion(error);
                return;
            }
            VYNSegmentsManager::shared().setupSDK();
            if (isPermissionMissing()) {
                // The choice is made in the callback, but screens are touched on the main queue.
                // The alert reads the permissions again there, so its text may be newer than the
                // choice.
                DispatchQueue::main()->async([viewController] { showPermissionScreen(viewController); });
            } else {
                DispatchQueue::main()->async([viewController] { showHomeScreen(viewController); });
            }
        });
}

void VynSdkManager::logout() {
    loginVM_->logOutUser();
}

// One true value is enough: with both location checks false and the motion check true, the
// permission screen still opens. A true from checkMotionPermission counts as missing.
bool VynSdkManager::isPermissionMissing() {
    return VYNLocationManager::isAlwaysPermissionDenied() ||
           VYNLocationManager::isLocationPermissionNotDetermined() ||
           ZCoreMotionManager::shared()->checkMotionPermission();
}

void VynSdkManager::showPermissionScreen(const std::shared_ptr<UIViewController>& viewController) {
    auto alert =
        std::make_shared<UIAlertController>("error", permissionSummary(), UIAlertController::Style::alert);
    alert->addAction(std::make_shared<UIAlertAction>("OK", UIAlertAction::Style::cancel));
    viewController->present(alert, true);

    auto screen =
        std::make_shared<RUKPermissionVC>(std::make_shared<RUKPermissionVM>(PermissionType::location));
    screen->setIsForSDK(VYNApp::isSDKFlow);
    // Without a navigation controller the alert is still presented, but no permission screen
    // follows.
    if (auto* navigation = viewController->navigationController()) {
        navigation->pushViewController(screen, true);
    }
}

void VynSdkManager::showHomeScreen(const std::shared_ptr<UIViewController>& viewController) {
    // Without a navigation controller nothing is shown, and completion is not told.
    if (auto* navigation = viewController->navigationController()) {
        VYNHomeScreenNavigator::showHomeScreen(*navigation);
    }
}

}  // namespace vyn
