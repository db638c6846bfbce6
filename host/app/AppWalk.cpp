/*
 * Drives the running app through its screens as a user would, by finding views in the window and
 * sending them taps, text and scrolls, then letting the run's clock move on. tour() lists the
 * named stops; each first goes back to the home screen and then follows one route, which reports
 * whether it arrived. Longer routes are built on shorter ones, so a step that fails early also
 * fails the stops behind it. Arrival is mostly judged by a new screen on top of the navigation
 * stack or a newly presented one. The routes share that stack, and some leave findings in the
 * object's fields on their way.
 */
#include "AppWalk.hpp"

#include <algorithm>
#include <chrono>

#include "Home/Setting/Location/SearchMapLocationVC.hpp"
#include "Home/Setting/SettingVC.hpp"
#include "Home/Setting/View/SearchMapHeaderView.hpp"
#include "Home/Setting/View/SettingAddressView.hpp"
#include "Home/Setting/View/ZMapView.hpp"
#include "Live/TripScore/RemoveTripView.hpp"
#include "LoginAndSignup/Email/EmailLoginVC.hpp"
#include "LoginAndSignup/Home/HomeLoginVC.hpp"
#include "LoginAndSignup/Mobile/MobileLoginVC.hpp"
#include "LoginAndSignup/Mobile/View/MobileNumberView.hpp"
#include "LoginAndSignup/OTP/OtpLoginVC.hpp"
#include "LoginAndSignup/Password/PasswordLoginVC.hpp"
#include "LoginAndSignup/Register/RegisterLoginVC.hpp"
#include "LoginAndSignup/Signup/SignupLoginVC.hpp"
#include "Trip/Alerts/TripMapView.hpp"
#include "Trip/Alerts/VYNTripAlertVC.hpp"
#include "Trip/Cells/VYNTripTVC.hpp"
#include "Trip/List/VYNTripListVC.hpp"
#include "UIKit/Buttons/ZFlatButton.hpp"
#include "UIKit/Buttons/ZGhostButton.hpp"
#include "UIKit/Buttons/ZLinkButton.hpp"
#include "UIKit/CustomView/ZLabelView/ZLabelView.hpp"
#include "UIKit/ErrorView/RUKErrorView.hpp"
#include "UIKit/Helper/RUKNavBarDataSource.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/NavigationBar/ZNavBar.hpp"
#include "UIKit/PermissionController/RUKPermissionVC.hpp"
#include "UIKit/TextField/ZTextField.hpp"
#include "UIKit/UITableView/ZTableView.hpp"
#include "ViewSearch.hpp"
#include "dispatch/RunLoop.hpp"
#include "uikit/UITableView.hpp"
#include "uikit/UITextField.hpp"
#include "uikit/UserEvents.hpp"

namespace vyn {
namespace {

using namespace std::chrono_literals;

// Real time a step may take before the host gives up on it (an HTTP exchange that never ends).
constexpr auto kRealTimeout = std::chrono::seconds(120);

// A second of the run's clock, for the screens to take a tap, a reply or a transition.
void settle() {
    RunLoop::main().runFor(1s, kRealTimeout);
}

// An address and a number nobody has registered: the sign-up road asks for them.
constexpr const char* kNewEmail = "new.driver@example.com";
constexpr const char* kNewNumber = "9123456780";
// A street's length north, in degrees of latitude.
constexpr double kNudgeDegrees = 0.001;
// How long the host waits for an address lookup to answer.
constexpr int kLookupSeconds = 5;

// Tells whether the text was entered. The login routes don't look at the result; they go on to tap
// the button and judge by the screen that follows.
bool type(UIView& field, const std::string& text) {
    const bool typed = UserEvents::typeText(field, text);
    settle();
    return typed;
}

// True means that the tap was sent, not that it had an effect. The fixed result lets a tap stand
// in a chain of && conditions, as in openSignup().
bool tapView(UIView& view) {
    UserEvents::tap(view);
    settle();
    return true;
}

// Null when the top screen is of another type, so the routes use it both to reach a screen and to
// test that they have arrived.
template <class Screen>
Screen* topAs(UINavigationController& navigation) {
    return dynamic_cast<Screen*>(navigation.topViewController());
}

}  // namespace

// The host's own screen is kept so that homeScreen() can tell it apart from the others on the
// stack.
AppWalk::AppWalk(std::shared_ptr<UIWindow> window, std::shared_ptr<UINavigationController> navigation,
                 std::shared_ptr<UIViewController> hostScreen)
    : window_(std::move(window)), navigation_(std::move(navigation)), hostScreen_(std::move(hostScreen)) {}

// Searches from the bottom of the stack and passes over the host's screen and permission screens:
// with host, permission, home and list stacked, it gives home. Null when no other screen is there.
// The pointer is borrowed from the stack.
UIViewController* AppWalk::homeScreen() const {
    for (const auto& screen : navigation_->viewControllers()) {
        if (screen != hostScreen_ && dynamic_cast<RUKPermissionVC*>(screen.get()) == nullptr) {
            return screen.get();
        }
    }
    return nullptr;
}

void AppWalk::returnHome() {
    // A sheet may hang on the navigation controller, on the home screen or on the top screen, so
    // all three are asked, and before the pop takes the top screen away. When home is itself on
    // top it comes up twice, and the check is simply made again.
    for (auto* screen : {static_cast<UIViewController*>(navigation_.get()), homeScreen(), top()}) {
        if (screen != nullptr && screen->presentedViewController()) {
            screen->dismiss(false);
        }
    }
    // Drops everything pushed above home. Without a home screen the stack stays as it is.
    if (auto* home = homeScreen()) {
        navigation_->popToViewController(home, false);
    }
    settle();
}

// False means that the text isn't on show. True means that its view was tapped, which says nothing
// about what the tap did; callers that need to know wrap this in opens() or check the top screen.
bool AppWalk::tapText(const std::string& text) {
    auto* shown = ViewSearch::findText(*window_, text);
    if (shown == nullptr) {
        return false;
    }
    return tapView(*shown);
}

// Looks in the same three places that returnHome() clears. The stack must hold at least one
// screen, as the top one is used without a test.
bool AppWalk::somethingPresented() const {
    auto* home = homeScreen();
    return navigation_->presentedViewController() != nullptr ||
           (home != nullptr && home->presentedViewController() != nullptr) ||
           top()->presentedViewController() != nullptr;
}

// Expects a From on top, taps the view that `control` picks from it, and succeeds if a To is on
// top afterwards. `control` runs inside opens(), just before the tap, so it can also fill in
// fields first, as the mobile and email logins do.
template <class From, class To, class Control>
bool AppWalk::tapsOnTo(Control control) {
    auto* from = topAs<From>(*navigation_);
    return from != nullptr && opens([&] { UserEvents::tap(*control(*from)); }) &&
           topAs<To>(*navigation_) != nullptr;
}

// Compares the state before and after the action. A push or a pop changes the top screen; a sheet
// counts only if nothing was presented before, so a second sheet over a first goes unnoticed. The
// old top screen is compared by address and not used, so the action is free to remove it.
bool AppWalk::opens(const std::function<void()>& act) {
    auto* before = top();
    const bool presentedBefore = somethingPresented();
    act();
    settle();
    return top() != before || (!presentedBefore && somethingPresented());
}

// Needs a home screen on the stack. The result of the tap is not used: the stop counts as reached
// while home is on top, and the texts on show after the tap are kept.
bool AppWalk::openTripScoreTab() {
    tapText("Trip score");
    homeTexts_ = ViewSearch::texts(*homeScreen()->view());
    return top() == homeScreen();
}

// Switching tabs pushes and presents nothing, so opens() would report a failure. Finding the text
// and still being on home is the test instead.
bool AppWalk::openLifetimeTab() {
    return tapText("Lifetime") && top() == homeScreen();
}

bool AppWalk::openRemovalSheet() {
    if (!tapText("Trip score")) {
        return false;
    }
    // The removal row sits under the alert cards: scroll the tab's list down to it.
    if (auto* list = ViewSearch::find<UITableView>(*homeScreen()->view())) {
        const auto content = list->contentSize();
        const auto bounds = list->bounds();
        // The furthest offset is the content's height less the visible height: 1200 in a list of
        // 700 scrolls to 500. Content of 400 would give -300, so it is held at 0.
        UserEvents::scroll(*list, CGPoint{0, std::max<CGFloat>(0, content.height - bounds.size.height)});
        settle();
    }
    // Searched for only after the scroll, because a table view holds cells just for the rows near
    // its visible part.
    auto* row = ViewSearch::find<RemoveTripView>(*homeScreen()->view());
    return row != nullptr && opens([row] { UserEvents::tap(*row->button()); });
}

bool AppWalk::openPastTrips() {
    if (!tapText("Trip score")) {
        return false;
    }
    // The result of tapText() is dropped on purpose: a missing button and one that does nothing
    // both show as nothing having opened, and both lead to the direct push.
    if (!opens([this] { tapText("Past trips"); })) {
        // The floating button of this build does nothing: the list is pushed as its action is meant to.
        noteDetour("past-trips: the \"Past trips\" button opened nothing; the list was pushed directly");
        if (!opens([this] { navigation_->pushViewController(std::make_shared<VYNTripListVC>(), true); })) {
            return false;
        }
    }
    auto* list = topAs<VYNTripListVC>(*navigation_);
    // Kept for later use; 0 when some other screen came up in place of the list.
    pastTripsListed_ = list != nullptr ? list->tableView()->numberOfRows(0) : 0;
    return list != nullptr;
}

// Three stops pass through openPastTrips(), so the same note can come up more than once; it is
// stored the first time.
void AppWalk::noteDetour(const std::string& note) {
    if (std::find(detours_.begin(), detours_.end(), note) == detours_.end()) {
        detours_.push_back(note);
    }
}

bool AppWalk::openTripAlertsOnTheMap() {
    if (!openPastTrips()) {
        return false;
    }
    // Takes the first trip cell found. An empty list has none, and the route then fails here.
    auto* trip = ViewSearch::find<VYNTripTVC>(*top()->view());
    if (trip == nullptr || !opens([trip] { UserEvents::tap(*trip->containerView()); })) {
        return false;
    }
    // The first alert's marker, tapped: its info window opens over it.
    auto* alerts = topAs<VYNTripAlertVC>(*navigation_);
    if (alerts == nullptr || !alerts->tripMapView()) {
        return false;
    }
    // A drive without alerts shows its route alone.
    const auto& markers = alerts->tripMapView()->markerInstanceArray();
    const auto map = alerts->tripMapView()->mapView()->googleMapView();
    if (markers.empty() || !map) {
        return true;
    }
    map->tapMarker(markers.front());
    settle();
    // With a marker to tap, arriving on the map is not enough: the info window must be open too.
    return map->infoWindow() != nullptr;
}

bool AppWalk::openTripAlertsAsAList() {
    if (!openTripAlertsOnTheMap()) {
        return false;
    }
    auto* alerts = topAs<VYNTripAlertVC>(*navigation_);
    // The list replaces the map within the same screen, so no screen is pushed and opens() would
    // see no change. The presence of the list view is tested instead.
    tapView(*alerts->navBar()->dataSource()->alertListButton());
    return alerts->tripListView() != nullptr;
}

bool AppWalk::openSettings() {
    // Nothing in the framework leads to its settings: the host opens them.
    return opens([this] { navigation_->pushViewController(std::make_shared<SettingVC>(), true); });
}

bool AppWalk::openLocationPicker() {
    if (!openSettings() || !tapsOnTo<SettingVC, SearchMapLocationVC>([](SettingVC& settings) {
            return settings.homeAddressView()->actionButton().get();
        })) {
        return false;
    }
    // The driver nudges the map a street north and lets it rest: the place under the pin is looked up.
    auto* picker = topAs<SearchMapLocationVC>(*navigation_);
    const auto map = picker->mapView()->googleMapView();
    // A copy of the camera, so moving its target does nothing until setCamera() hands it back. The
    // step of 0.001 degrees is about 111 metres.
    auto camera = map->camera();
    camera.target.latitude += kNudgeDegrees;
    map->setCamera(camera);
    // Waits in steps of one second, five at most, and stops once the header shows a text. The
    // route succeeds either way, so a lookup that stays silent doesn't fail the stop.
    for (int wait = 0; wait < kLookupSeconds && picker->headerView()->label()->text().value_or("").empty();
         ++wait) {
        settle();
    }
    return true;
}

// The picker's button leads back to the settings. Going back changes the top screen as well, so
// tapsOnTo() handles it like a step forward.
bool AppWalk::openSettingsWithAPlacePicked() {
    return openLocationPicker() && tapsOnTo<SearchMapLocationVC, SettingVC>([](SearchMapLocationVC& picker) {
               return picker.actionButton().get();
           });
}

bool AppWalk::openOnboarding() {
    return opens([this] { tapText("Intro"); });
}

// A logged-out driver's app starts the login on the chooser, pushed on its own stack.
bool AppWalk::openLoginChooser() {
    return opens([this] { navigation_->pushViewController(std::make_shared<HomeLoginVC>(), true); }) &&
           topAs<HomeLoginVC>(*navigation_) != nullptr;
}

bool AppWalk::openMobileLogin() {
    return openLoginChooser() && tapsOnTo<HomeLoginVC, MobileLoginVC>([](HomeLoginVC& chooser) {
               return chooser.mobileLoginView()->textLabelView().get();
           });
}

// The number is typed before the button is returned, and so before it is tapped; the tap has to
// find the field filled.
bool AppWalk::openOneTimePassword() {
    return openMobileLogin() && tapsOnTo<MobileLoginVC, OtpLoginVC>([](MobileLoginVC& mobile) {
               type(*mobile.mobileLoginTextView()->textField()->textField(), "9876543210");
               return mobile.checkoutButton().get();
           });
}

bool AppWalk::openEmailLogin() {
    return openLoginChooser() && tapsOnTo<HomeLoginVC, EmailLoginVC>(
                                     [](HomeLoginVC& chooser) { return chooser.emailLoginButton().get(); });
}

// There is no direct way from the address to the password: the route passes the one-time password
// screen and uses its password button.
bool AppWalk::openPasswordLogin() {
    // The driver's own address: an account with a password.
    return openEmailLogin() && tapsOnTo<EmailLoginVC, OtpLoginVC>([](EmailLoginVC& email) {
               type(*email.textField()->textField(), "driver@example.com");
               return email.checkoutButton().get();
           }) &&
           tapsOnTo<OtpLoginVC, PasswordLoginVC>([](OtpLoginVC& otp) { return otp.passwordButton().get(); });
}

bool AppWalk::openSignup() {
    if (!openEmailLogin()) {
        return false;
    }
    // This first step can't use tapsOnTo(), as the tap brings up a sheet and leaves the email
    // screen on top. The pointer therefore stays good for asking that screen for its sheet.
    auto* email = topAs<EmailLoginVC>(*navigation_);
    type(*email->textField()->textField(), kNewEmail);
    if (!opens([email] { UserEvents::tap(*email->checkoutButton()); })) {
        return false;
    }
    // A new address is welcomed on a sheet whose button goes on to the sign-up.
    const auto sheet = email->presentedViewController();
    // No sheet, or a sheet without this card, gives null and ends the route as not reached.
    auto* card = sheet ? ViewSearch::find<RUKErrorView>(*sheet->view()) : nullptr;
    return card != nullptr && tapView(*card->primaryActionButton()) &&
           topAs<SignupLoginVC>(*navigation_) != nullptr;
}

// Starts from the sign-up that openSignup() reached with the new address, and adds the new number
// there.
bool AppWalk::openRegistration() {
    return openSignup() && tapsOnTo<SignupLoginVC, RegisterLoginVC>([](SignupLoginVC& signup) {
               type(*signup.mobileLoginTextView()->textField()->textField(), kNewNumber);
               return signup.checkoutButton().get();
           });
}

std::vector<ScreenTour::Stop> AppWalk::tour() {
    // Turns a route into a stop that goes home first, so that no stop depends on the screen the
    // one before it ended on. The stops hold a plain pointer to this object, which must outlive
    // them.
    const auto fromHome = [this](bool (AppWalk::*reach)()) {
        return [this, reach] {
            returnHome();
            return (this->*reach)();
        };
    };
    // Each stop walks its whole route again: "login-registration" passes the chooser, the email
    // login and the sign-up, although stops before it have been there already.
    return {
        {"home-trip-score", fromHome(&AppWalk::openTripScoreTab)},
        {"lifetime", fromHome(&AppWalk::openLifetimeTab)},
        {"removal-sheet", fromHome(&AppWalk::openRemovalSheet)},
        {"past-trips", fromHome(&AppWalk::openPastTrips)},
        {"trip-alerts-map", fromHome(&AppWalk::openTripAlertsOnTheMap)},
        {"trip-alerts-list", fromHome(&AppWalk::openTripAlertsAsAList)},
        {"location-picker", fromHome(&AppWalk::openLocationPicker)},
        {"settings", fromHome(&AppWalk::openSettingsWithAPlacePicked)},
        {"onboarding", fromHome(&AppWalk::openOnboarding)},
        {"login-chooser", fromHome(&AppWalk::openLoginChooser)},
        {"login-mobile", fromHome(&AppWalk::openMobileLogin)},
        {"login-one-time-password", fromHome(&AppWalk::openOneTimePassword)},
        {"login-email", fromHome(&AppWalk::openEmailLogin)},
        {"login-password", fromHome(&AppWalk::openPasswordLogin)},
        {"login-signup", fromHome(&AppWalk::openSignup)},
        {"login-registration", fromHome(&AppWalk::openRegistration)},
    };
}

}  // namespace vyn
