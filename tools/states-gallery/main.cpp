// Walks the framework's screens, as a driver would tap through them, into the states that the demo's one city
// drive never reaches, against fixed server replies, and writes each to a PNG in the folder named on the
// command line:
// - login-chooser-first-country: a country list whose first country is not the one marked as default;
// - login-mobile-chosen-country: the mobile-number screen after another country was chosen in its list;
// - login-signup-known-phone: the sign-up screen for a new phone number, whose number field has no arrow;
// - home-error: the home screen whose fetch failed;
// - home-empty: the trip-score tab of a last trip the server has not scored;
// - home-average-trip: the trip-score tab of a last trip in the average band;
// - past-trips-bands: an ongoing trip and trips in the good, average and bad bands and unscored;
// - trip-alerts-severities: a trip's alert list with a low, a medium and a high alert;
// - past-trips-empty: the past-trips list of a driver without trips.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Live/TripScore/VYNTripScoreVC.hpp"
#include "Live/VYNHomeScreenVC.hpp"
#include "LoginAndSignup/Home/HomeLoginVC.hpp"
#include "LoginAndSignup/Home/View/MobileLoginView.hpp"
#include "LoginAndSignup/LoginInitializer.hpp"
#include "LoginAndSignup/Mobile/MobileLoginVC.hpp"
#include "LoginAndSignup/Mobile/View/MobileNumberView.hpp"
#include "LoginAndSignup/Mobile/View/MobilePrefixView.hpp"
#include "LoginAndSignup/Signup/SignupLoginVC.hpp"
#include "Trip/Alerts/VYNTripAlertVC.hpp"
#include "Trip/Cells/VYNTripTVC.hpp"
#include "Trip/List/VYNTripListVC.hpp"
#include "UIKit/Buttons/ZFlatButton.hpp"
#include "UIKit/Buttons/ZNavBarRightButton.hpp"
#include "UIKit/CustomView/ZDropDown/ZDropDownViewController.hpp"
#include "UIKit/CustomView/ZErrorView/ZErrorView.hpp"
#include "UIKit/CustomView/ZLabelView/ZLabelView.hpp"
#include "UIKit/ErrorView/RUKErrorView.hpp"
#include "UIKit/Fonts/ZFontLoader.hpp"
#include "UIKit/Helper/RUKNavBarDataSource.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/NavigationBar/ZNavBar.hpp"
#include "UIKit/TextField/ZTextField.hpp"
#include "UIKit/UITableView/ZTableView.hpp"
#include "ViewSearch.hpp"
#include "corelocation/LocationDevice.hpp"
#include "coremotion/MotionDevice.hpp"
#include "dispatch/Clock.hpp"
#include "dispatch/RunLoop.hpp"
#include "foundation/Bundle.hpp"
#include "support/LoopbackServer.hpp"
#include "uikit/UINavigationController.hpp"
#include "uikit/UITextField.hpp"
#include "uikit/UIWindow.hpp"
#include "uikit/UserEvents.hpp"
#include "vyncore/VynCoreVYNStorage.hpp"

namespace {

using namespace vyn;
using namespace std::chrono_literals;
using test::LoopbackReply;
using test::LoopbackServer;

// Real time a step may take before the walk gives up on it (a reply that never comes).
constexpr auto kRealTimeout = std::chrono::seconds(60);
// The run's clock starts at a fixed morning, so the trips' times read the same on every run.
const auto kMorning = Clock::time_point(std::chrono::sys_days(std::chrono::year(2024) / 3 / 1)) + 8h;

// The first country is not the default one: the chooser must select it all the same.
constexpr const char* kPhoneCountries = R"json({"phone_countries": [
    {"country": "Sri Lanka", "phone_prefix": "+94", "phone_regex": "^[0-9]{9}$", "is_default": false,
     "flag_url": ""},
    {"country": "India", "phone_prefix": "+91", "phone_regex": "^[0-9]{10}$", "is_default": true,
     "flag_url": ""},
    {"country": "United Arab Emirates", "phone_prefix": "+971", "phone_regex": "^5[0-9]{8}$",
     "is_default": false, "flag_url": ""}]})json";
// A number nobody has registered.
constexpr const char* kNewNumber = R"json({"user_status": 1, "association_code": 1})json";

constexpr const char* kHomeFailure =
    R"json({"status": 0, "msg": "The server could not take the request. Please try again.", "error_code": "1500",
        "error_title": "Server busy"})json";

// The trips, most recently started first; times are the run's morning and the two days before it.
constexpr const char* kOngoingTrip =
    R"json({"id": "trip-ongoing", "start_time": 1709278800000, "category": "UNKNOWN", "status": "ONGOING",
        "is_scored": false})json";
constexpr const char* kGoodTrip =
    R"json({"id": "trip-good", "start_time": 1709229900000, "end_time": 1709231520000, "score": "91",
        "category": "GOOD", "status": "DONE", "is_scored": true})json";
constexpr const char* kAverageTrip =
    R"json({"id": "trip-average", "start_time": 1709197800000, "end_time": 1709199660000, "score": "64",
        "category": "AVERAGE", "status": "DONE", "is_scored": true})json";
constexpr const char* kBadTrip =
    R"json({"id": "trip-bad", "start_time": 1709154900000, "end_time": 1709157000000, "score": "38",
        "category": "BAD", "status": "DONE", "is_scored": true})json";
// Too short to score.
constexpr const char* kUnscoredTrip =
    R"json({"id": "trip-unscored", "start_time": 1709107320000, "end_time": 1709107500000, "category": "UNKNOWN",
        "status": "DONE", "is_scored": false})json";

constexpr const char* kLifetime =
    R"json({"score": 71, "score_subtitle": "STEADY", "week_score": 68, "kms": "42.6", "trips": "4",
        "title": "Your last 10 Trips Performance",
        "disclaimer": "Lifetime score is the distance-weighted average of your last 10 trips' scores",
        "performance_tips": []})json";

std::string tripList(const std::string& trips) {
    return R"json({"data": [)json" + trips + "]}";
}

// The home reply of a last trip in the average band, with alerts of every kind.
std::string averageHome() {
    return std::string(R"json({"trip_score": {"score": 64, "trip_info": )json") + kAverageTrip + R"json(,
        "category": "AVERAGE",
        "rank_scale": [{"low": 0, "high": 50, "category": "BAD"}, {"low": 50, "high": 80, "category": "AVERAGE"},
                       {"low": 80, "high": 100, "category": "GOOD"}],
        "status": "DONE",
        "trip_alerts_overview": [
            {"name": "Quick Acceleration", "category": "AVERAGE", "count": 1, "alert_type": "HARD_ACCELERATION"},
            {"name": "Over Speeding", "category": "AVERAGE", "count": 1, "alert_type": "OVER_SPEEDING"},
            {"name": "Harsh Braking", "category": "AVERAGE", "count": 1, "alert_type": "HARD_BRAKING"}],
        "carousel_texts": ["You drove 12.4 km in 31 min", "Top speed 88 km/h", "3 alerts on this trip"],
        "show_stop_trip_button": false},
        "lifetime_score": )json" +
           kLifetime + "}";
}

// The home reply of a last trip the server could not score: a trip-score block without a score.
std::string unscoredHome() {
    return std::string(R"json({"trip_score": {"trip_info": )json") + kUnscoredTrip +
           R"json(, "category": "UNKNOWN",
        "status": "DONE", "show_stop_trip_button": false}, "lifetime_score": )json" +
           kLifetime + "}";
}

// The average trip's alerts: one of each severity.
constexpr const char* kAverageTripAlerts =
    R"json({"nav_header": "All Alerts (3)", "nav_sub_header": "Driven 12.4 kms",
    "alert_types": [
        {"title": "Rapid Acceleration", "icon": "", "type": "HARD_ACCELERATION", "is_default": true},
        {"title": "Overspeeding", "icon": "", "type": "OVER_SPEEDING", "is_default": true},
        {"title": "Harsh Braking", "icon": "", "type": "HARD_BRAKING", "is_default": true}],
    "alerts": [
        {"title": "Quick Acceleration", "sub_title": "From 12 to 41 km/h", "severity": "LOW",
         "alert_type": "HARD_ACCELERATION", "icon": "", "start_time": 1709198000000, "end_time": 1709198004000,
         "lat": 12.974, "lon": 77.599},
        {"title": "Over Speeding", "sub_title": "Top speed 88 km/h", "severity": "MEDIUM",
         "alert_type": "OVER_SPEEDING", "icon": "", "start_time": 1709198600000, "end_time": 1709198660000,
         "lat": 12.9772, "lon": 77.6031, "range_route": "orenAkzsxMcQk\\"},
        {"title": "Harsh Braking", "sub_title": "From 63 to 18 km/h", "severity": "HIGH",
         "alert_type": "HARD_BRAKING", "icon": "", "start_time": 1709199100000, "end_time": 1709199103000,
         "lat": 12.9835, "lon": 77.612}],
    "route": "oodnAgerxM_NoZ_SsXcQk\\gTgYsNs]"})json";

void settle(std::chrono::seconds span = 1s) {
    RunLoop::main().runFor(span, kRealTimeout);
}

// The phone's window with the host's screen at the bottom of its stack, and the pictures taken of it.
class Walk {
public:
    explicit Walk(std::filesystem::path folder) : folder_(std::move(folder)) {
        navigation_ = std::make_shared<UINavigationController>(std::make_shared<UIViewController>());
        window_->setRootViewController(navigation_);
        window_->makeKeyAndVisible();
    }

    UINavigationController& navigation() { return *navigation_; }

    template <class Screen>
    Screen* top() const {
        return dynamic_cast<Screen*>(navigation_->topViewController());
    }

    // Waits for `shown` (a reply, a push), then lets animations and the pointer's spring end.
    bool reach(const std::string& what, const std::function<bool()>& shown) {
        if (!RunLoop::main().runUntil(shown, kRealTimeout)) {
            std::fprintf(stderr, "states-gallery: %s did not come up\n", what.c_str());
            return false;
        }
        settle(3s);
        return true;
    }

    bool capture(const std::string& name) {
        settle(3s);
        if (!window_->snapshot(folder_ / (name + ".png"))) {
            std::fprintf(stderr, "states-gallery: %s could not be written\n", name.c_str());
            return false;
        }
        return true;
    }

    void backToTheHostScreen() {
        if (auto* top = navigation_->topViewController(); top != nullptr && top->presentedViewController()) {
            top->dismiss(false);
        }
        navigation_->popToRootViewController(false);
        settle();
    }

private:
    std::filesystem::path folder_;
    std::shared_ptr<UIWindow> window_ = std::make_shared<UIWindow>();
    std::shared_ptr<UINavigationController> navigation_;
};

// The chooser selects the first country of the list; its mobile-number screen takes another from its own
// list; a number nobody has goes on, through the welcome sheet, to the sign-up screen with that number fixed.
bool loginScreens(Walk& walk, LoopbackServer& server) {
    server.on("GET", "/v4/phone_countries", LoopbackReply::json(kPhoneCountries));
    server.on("GET", "/v4/users/validate", LoopbackReply::json(kNewNumber));
    walk.navigation().pushViewController(std::make_shared<HomeLoginVC>(), true);
    if (!walk.reach("the login chooser's countries",
                    [&] {
                        auto* chooser = walk.top<HomeLoginVC>();
                        return chooser != nullptr && chooser->vm()->countryPrefixesCount() == 3;
                    }) ||
        !walk.capture("login-chooser-first-country")) {
        return false;
    }

    UserEvents::tap(*walk.top<HomeLoginVC>()->mobileLoginView()->textLabelView());
    if (!walk.reach("the mobile-number screen", [&] { return walk.top<MobileLoginVC>() != nullptr; })) {
        return false;
    }
    auto& mobile = *walk.top<MobileLoginVC>();
    UserEvents::tap(*mobile.mobileLoginTextView()->prefixView());
    settle();
    auto* countries = dynamic_cast<ZDropDownViewController*>(mobile.presentedViewController().get());
    if (countries == nullptr || !UserEvents::selectRow(*countries->tableView(), IndexPath(2, 0))) {
        std::fprintf(stderr, "states-gallery: the mobile-number screen's country list did not open\n");
        return false;
    }
    settle();
    UserEvents::typeText(*mobile.mobileLoginTextView()->textField()->textField(), "501234567");
    if (!walk.capture("login-mobile-chosen-country")) {
        return false;
    }

    UserEvents::tap(*mobile.checkoutButton());
    if (!walk.reach("the welcome sheet", [&] { return mobile.presentedViewController() != nullptr; })) {
        return false;
    }
    auto* welcome = ViewSearch::find<RUKErrorView>(*mobile.presentedViewController()->view());
    if (welcome == nullptr) {
        std::fprintf(stderr, "states-gallery: the welcome sheet has no card\n");
        return false;
    }
    UserEvents::tap(*welcome->primaryActionButton());
    return walk.reach("the sign-up screen", [&] { return walk.top<SignupLoginVC>() != nullptr; }) &&
           walk.capture("login-signup-known-phone");
}

// A failed home fetch and, after "Retry", a last trip without a score.
bool homeFailedThenEmpty(Walk& walk, LoopbackServer& server) {
    server.on("GET", "/home", LoopbackReply::json(kHomeFailure, 503));
    auto home = std::make_shared<VYNHomeScreenVC>();
    walk.navigation().pushViewController(home, true);
    if (!walk.reach("the home screen's error state", [&] { return home->errorView() != nullptr; }) ||
        !walk.capture("home-error")) {
        return false;
    }
    server.on("GET", "/home", LoopbackReply::json(unscoredHome()));
    UserEvents::tap(*home->errorView()->retryButton());
    return walk.reach("the trip-score tab's empty state", [&] {
        return home->tripScoreVC() != nullptr && home->tripScoreVC()->errorView();
    }) && walk.capture("home-empty");
}

// The average last trip, the past trips in every band, the average trip's alerts as a list, then the list
// of a driver whose trips are all gone.
bool homeAndTrips(Walk& walk, LoopbackServer& server) {
    server.on("GET", "/home", LoopbackReply::json(averageHome()));
    server.on("GET", "/trips",
              LoopbackReply::json(tripList(std::string(kOngoingTrip) + "," + kGoodTrip + "," + kAverageTrip +
                                           "," + kBadTrip + "," + kUnscoredTrip)));
    server.on("GET", "/trips/trip-average/alerts", LoopbackReply::json(kAverageTripAlerts));
    auto home = std::make_shared<VYNHomeScreenVC>();
    walk.navigation().pushViewController(home, true);
    if (!walk.reach("the trip-score tab", [&] { return home->tripScoreVC() != nullptr; }) ||
        !walk.capture("home-average-trip")) {
        return false;
    }

    UserEvents::tap(*home->tripScoreVC()->actionButton());
    if (!walk.reach("the past trips",
                    [&] {
                        auto* list = walk.top<VYNTripListVC>();
                        return list != nullptr && list->tableView()->numberOfRows(0) == 5;
                    }) ||
        !walk.capture("past-trips-bands")) {
        return false;
    }

    auto average = std::dynamic_pointer_cast<VYNTripTVC>(
        walk.top<VYNTripListVC>()->tableView()->cellForRow(IndexPath(2, 0)));
    if (!average) {
        std::fprintf(stderr, "states-gallery: the average trip is not listed\n");
        return false;
    }
    UserEvents::tap(*average->containerView());
    if (!walk.reach("the trip's alerts", [&] {
            auto* alerts = walk.top<VYNTripAlertVC>();
            return alerts != nullptr && alerts->tripMapView() != nullptr;
        })) {
        return false;
    }
    auto& alerts = *walk.top<VYNTripAlertVC>();
    UserEvents::tap(*alerts.navBar()->dataSource()->alertListButton());
    if (!walk.reach("the trip's alert list", [&] { return alerts.tripListView() != nullptr; }) ||
        !walk.capture("trip-alerts-severities")) {
        return false;
    }

    walk.navigation().popToViewController(home.get(), true);
    settle();
    server.on("GET", "/trips", LoopbackReply::json(tripList("")));
    UserEvents::tap(*home->tripScoreVC()->actionButton());
    return walk.reach("the empty past trips", [&] {
        auto* list = walk.top<VYNTripListVC>();
        return list != nullptr && list->navBar()->titleLabel()->text() == "All Trips";
    }) && walk.capture("past-trips-empty");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <out-dir>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::absolute(argv[1]);
    std::filesystem::create_directories(folder);
    // The app's files of an earlier run would change what it shows.
    const auto sandbox = folder / "sandbox";
    std::filesystem::remove_all(sandbox);
    std::filesystem::create_directories(sandbox);
    setenv("VYN_HOME", sandbox.c_str(), 1);
    setenv("VYN_LOG_LEVEL", "w", 0);
    LoopbackServer server;
    // Read once, before the framework's first request.
    for (const char* setting : {"VYN_BASE_URL_TESTING", "VYN_BASE_URL_PRODUCTION", "VYN_MAPS_BASE_URL"}) {
        setenv(setting, server.baseUrl().c_str(), 1);
    }
    setenv("VYN_MAPS_API_KEY", "states-gallery", 0);
    VirtualClock::install(kMorning);
#ifdef VYN_GALLERY_BUNDLE_DIR
    Bundle::setMainBundlePath(std::filesystem::path(VYN_GALLERY_BUNDLE_DIR).parent_path());
#endif
    ZFontLoader::loadAllFonts();
    LocationDevice::shared().setAuthorizationStatus(CLAuthorizationStatus::authorizedAlways);
    MotionDevice::shared().setAuthorizationStatus(CMAuthorizationStatus::authorized);

    Walk walk(folder);
    bool ok = loginScreens(walk, server);
    walk.backToTheHostScreen();
    VynCoreVYNStorage().setIsLoggedIn(true);
    ok = homeFailedThenEmpty(walk, server) && ok;
    walk.backToTheHostScreen();
    ok = homeAndTrips(walk, server) && ok;
    walk.backToTheHostScreen();
    std::filesystem::remove_all(sandbox);
    return ok ? 0 : 1;
}
