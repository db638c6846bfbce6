#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScreenTour.hpp"
#include "uikit/UINavigationController.hpp"
#include "uikit/UIWindow.hpp"

namespace vyn {

// The ways a user reaches the framework's screens from its home screen: taps on what is shown, typing where
// a screen asks for it. Each stop of tour() starts again from the home screen and says whether its screen
// came up. Main thread only.
class AppWalk {
public:
    AppWalk(std::shared_ptr<UIWindow> window, std::shared_ptr<UINavigationController> navigation,
            std::shared_ptr<UIViewController> hostScreen);

    // The framework's home screen on the host's stack; nullptr before it is pushed.
    UIViewController* homeScreen() const;
    // Closes whatever is presented and goes back to the home screen.
    void returnHome();
    // Taps the shown label or button with that text; false when none is shown.
    bool tapText(const std::string& text);
    // Every stop, in the order a user would look around.
    std::vector<ScreenTour::Stop> tour();
    // The texts the trip-score tab showed when it was visited.
    const std::vector<std::string>& homeTexts() const { return homeTexts_; }
    // How many trips the past-trips list showed when it was visited.
    int pastTripsListed() const { return pastTripsListed_; }
    // Where a screen had to be opened some other way than a user's tap, and why.
    const std::vector<std::string>& detours() const { return detours_; }

private:
    // Runs `act` and lets the screens settle; true when it pushed or presented a screen.
    bool opens(const std::function<void()>& act);
    // Taps the control that `control` picks on the screen on top, a `From`; true when a `To` came up.
    template <class From, class To, class Control>
    bool tapsOnTo(Control control);
    bool somethingPresented() const;
    void noteDetour(const std::string& note);
    UIViewController* top() const { return navigation_->topViewController(); }

    bool openTripScoreTab();
    bool openLifetimeTab();
    bool openRemovalSheet();
    bool openPastTrips();
    bool openTripAlertsOnTheMap();
    bool openTripAlertsAsAList();
    bool openSettings();
    bool openLocationPicker();
    bool openSettingsWithAPlacePicked();
    bool openOnboarding();
    bool openLoginChooser();
    bool openMobileLogin();
    bool openOneTimePassword();
    bool openEmailLogin();
    bool openPasswordLogin();
    bool openSignup();
    bool openRegistration();

    std::shared_ptr<UIWindow> window_;
    std::shared_ptr<UINavigationController> navigation_;
    std::shared_ptr<UIViewController> hostScreen_;
    std::vector<std::string> homeTexts_;
    std::vector<std::string> detours_;
    int pastTripsListed_ = 0;
};

}  // namespace vyn
