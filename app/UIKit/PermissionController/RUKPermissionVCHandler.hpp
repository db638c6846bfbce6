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

    // Brings the home screen up on the remembered permission screen's navigation stack when a user is logged
    // in and that screen is the top of its stack: a home screen under it is gone back to, none is pushed
    // twice. Nothing otherwise.
    static void moveOnToHomeScreen();

private:
    // The navigation controller whose top is the remembered screen.
    static UINavigationController* navigationControllerShowingInstance();
};

}  // namespace vyn
