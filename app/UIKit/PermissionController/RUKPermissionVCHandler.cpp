/*
 * Keeps one process-wide weak reference to a permission screen and uses it to find the navigation
 * stack to continue on. Moving on needs a logged-in user, a screen that is still alive, and that
 * screen on top of its stack; if one of these fails, the call does nothing.
 */
#include "UIKit/PermissionController/RUKPermissionVCHandler.hpp"

#include "SDK/VYNHomeScreenNavigator.hpp"
#include "UIKit/PermissionController/RUKPermissionVC.hpp"
#include "uikit/UINavigationController.hpp"
#include "vyncore/VynCoreVYNStorage.hpp"

namespace vyn {
namespace {

std::weak_ptr<RUKPermissionVC>& registered() {
    static std::weak_ptr<RUKPermissionVC> screen;
    return screen;
}

}  // namespace

std::shared_ptr<RUKPermissionVC> RUKPermissionVCHandler::instance() {
    return registered().lock();
}

void RUKPermissionVCHandler::setInstance(const std::shared_ptr<RUKPermissionVC>& screen) {
    registered() = screen;
}

void RUKPermissionVCHandler::forget(const RUKPermissionVC& screen) {
    // Compared by address, so an older screen leaving late does not erase a newer one registered
    // since.
    if (instance().get() == &screen) {
        registered().reset();
    }
}

UINavigationController* RUKPermissionVCHandler::navigationControllerShowingInstance() {
    const auto screen = instance();
    auto* navigation = screen ? screen->navigationController() : nullptr;
    // Null also when another screen covers the remembered one, so a covering screen is not
    // disturbed.
    return navigation != nullptr && navigation->topViewController() == screen.get() ? navigation : nullptr;
}

void RUKPermissionVCHandler::moveOnToHomeScreen() {
    if (!VynCoreVYNStorage().isLoggedIn()) {
        return;
    }
    if (auto* navigation = navigationControllerShowingInstance()) {
        VYNHomeScreenNavigator::showHomeScreen(*navigation);
    }
}

}  // namespace vyn
