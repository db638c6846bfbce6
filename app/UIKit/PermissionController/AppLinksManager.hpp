#pragma once

namespace vyn {

// Links out of the app.
struct AppLinksManager {
    // Opens the app's own page of the system settings, when the phone can.
    static void launchSettingsApp();
};

}  // namespace vyn
