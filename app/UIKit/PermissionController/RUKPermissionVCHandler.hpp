#pragma once

#include <memory>

namespace vyn {

class RUKPermissionVC;
class UINavigationController;

// Remembers the permission screen whose view loaded last, so that code outside any screen (the location
// manager's authorisation callback) can carry the start-up flow on where that screen is. A screen that has
// left its navigation stack is forgotten. Main thread only.
struct RUKPermissionVCHandler {
    static std::shared_ptr<RUKPermissionVC> instance();
    static void setInstance(const std::shared_ptr<RUKPermissionVC>& screen);
    // Forgets `screen` if it is the one remembered.
    static void forget(const RUKPermissionVC& screen);

    // Pushes a new home screen over the remembered permission screen when a user is logged in and that
    // screen is the top of its navigation stack, so the home screen is never pushed twice. Nothing otherwise.
    static void moveOnToHomeScreen();

private:
    // The navigation controller whose top is the remembered screen.
    static UINavigationController* navigationControllerShowingInstance();
};

}  // namespace vyn
