#pragma once

namespace vyn {

class UINavigationController;

// Brings the home screen up at the end of a start, so that the start ends on exactly one home screen
// showing the server's latest reply: a home screen already on the navigation stack is gone back to and
// fetches again; a new one is pushed only when there is none. Main thread only.
struct VYNHomeScreenNavigator {
    static void showHomeScreen(UINavigationController& navigation);
};

}  // namespace vyn
