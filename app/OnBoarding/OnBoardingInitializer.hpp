#pragma once

#include "uikit/UIViewController.hpp"

namespace vyn {

// The public entry to the onboarding pages. Main thread only.
class OnBoardingInitializer {
public:
    // Presents the pages full screen, in a navigation controller of their own, on `vc` (after dismissing
    // what `vc` presents, if anything). `onlyOnboarding`: shown only to be seen again.
    static void initiateLogin(UIViewController& vc, bool onlyOnboarding = false);
};

}  // namespace vyn
