/*
 * Sends the user out to the system settings through a URL that must both parse and be openable;
 * otherwise nothing happens.
 */
#include "UIKit/PermissionController/AppLinksManager.hpp"

#include "Extensions.hpp"
#include "uikit/UIApplication.hpp"

namespace vyn {

void AppLinksManager::launchSettingsApp() {
    const auto url = URL::make(UIApplication::openSettingsURLString);
    if (url && UIApplication::shared().canOpenURL(*url)) {
        openURL(*url);
    }
}

}  // namespace vyn
