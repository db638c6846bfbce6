// Start-up as the host drives it: validation, the first screen, the start-up alert, and the permission
// screen's road to the home screen.

#include <gmock/gmock.h>

#include "Live/VYNHomeScreenVC.hpp"
#include "LoginAndSignup/Mobile/MobileLoginVC.hpp"
#include "PhoneFixture.hpp"
#include "SDK/VynSdkManager.hpp"
#include "UIKit/PermissionController/RUKPermissionVC.hpp"
#include "UIKit/PermissionController/RUKPermissionVCHandler.hpp"
#include "VYNApp.hpp"
#include "dispatch/RunLoop.hpp"
#include "uikit/UIAlertController.hpp"
#include "uikit/UIApplication.hpp"
#include "uikit/UserEvents.hpp"
#include "vyncore/VynCoreVYNStorage.hpp"

namespace vyn::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class StartUpTest : public PhoneFixture {
protected:
    // Null both when the host presents nothing and when it presents something other than an alert,
    // so tests can use it to check for absence as well.
    std::shared_ptr<UIAlertController> startUpAlert() const {
        return std::dynamic_pointer_cast<UIAlertController>(hostScreen()->presentedViewController());
    }

    // Call this only while the permission screen is on top of the stack, since it hands out a
    // reference to it.
    RUKPermissionVC& permissionScreen() {
        auto* screen = dynamic_cast<RUKPermissionVC*>(topScreen());
        EXPECT_NE(screen, nullptr);
        return *screen;
    }

    // The user taps the permission button (after "OK" on the start-up alert, which covers the screen) and the
    // phone answers what it asks; the screens settle.
    void tapPermissionButton() {
        // The alert is there for the first tap only, so the check lets a test call this helper
        // twice in a row.
        if (const auto alert = startUpAlert()) {
            ASSERT_TRUE(UserEvents::chooseAlertAction(*alert, "OK"));
            RunLoop::main().runFor(1s);
        }
        UserEvents::tap(*permissionScreen().permissionButton());
        // Two seconds leave room for a chain of prompts, each answered in turn, and for the screen
        // change that may follow.
        RunLoop::main().runFor(2s);
    }
};

TEST_F(StartUpTest, WithEveryPermissionTheHomeScreenIsPushedAndTheHomeRegionRegistered) {
    grantEverything();
    startFramework();

    // The completion is the host's sign of failure, so a successful start leaves it uncalled.
    EXPECT_FALSE(hostCompletionCalled_);
    EXPECT_EQ(startUpAlert(), nullptr);
    EXPECT_NE(dynamic_cast<VYNHomeScreenVC*>(topScreen()), nullptr);
    EXPECT_TRUE(VynCoreVYNStorage().isLoggedIn());
    const auto region = homeRegion();
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->radius(), 10);
    // The region must lie within a metre of the fixture's home, a tighter bound than its own 10 m
    // radius.
    EXPECT_LT(greatCircleDistance(region->center(), kHome), 1);
    bool homeFetched = false;
    for (const auto& request : server().requests()) {
        // Keeps the flag set once the route has been seen, whatever requests come after it.
        homeFetched = homeFetched || request.route == "GET /home";
    }
    EXPECT_TRUE(homeFetched);
    EXPECT_THAT(eventMessages(), Contains("GeoFence reset"));
}

TEST_F(StartUpTest, AFailedHomeFetchIsReportedThenHandedToTheScreen) {
    grantEverything();
    // Must be in place before the framework starts, because the home request goes out during
    // start-up.
    server().addFault("GET /home", RouteFault{.status = 503});
    startFramework();

    auto* home = dynamic_cast<VYNHomeScreenVC*>(topScreen());
    ASSERT_NE(home, nullptr);
    // Fatal, because the error is dereferenced in the next lines. The screen is still pushed after
    // a failed fetch and carries the error itself.
    ASSERT_NE(home->fetchError(), nullptr);
    EXPECT_EQ(home->fetchError()->code(), RUKErrorCode::none);
    EXPECT_EQ(home->fetchError()->title(), "Server busy");
    const auto messages = eventMessages();
    // Matches a part of the message only, so the error code that follows is left open.
    EXPECT_THAT(messages, Contains(HasSubstr("Error occured with description :  Error code : ")));
    EXPECT_THAT(messages, Not(Contains("Home screen API refreshed")));
}

// Opens the host and initialises by hand, so that a user id of its own choosing can be passed in.
TEST_F(StartUpTest, AFailedValidationOnlyCallsTheHostBack) {
    grantEverything();
    openHost();
    // The merchant id is the one the server knows; the user id alone is wrong, which ties the
    // failure to it.
    VynSdkManager::shared().configure(server().settings().merchantId, "not-a-driver");
    VynSdkManager::shared().initilizeSDK(hostScreen(), [this](std::shared_ptr<VynCoreVYNError> error) {
        hostCompletionCalled_ = true;
        hostError_ = std::move(error);
    });
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return hostCompletionCalled_; }));
    // A further second gives a screen or an alert the chance to appear, without which the checks
    // for their absence would prove little.
    RunLoop::main().runFor(1s);

    EXPECT_NE(hostError_, nullptr);
    EXPECT_EQ(topScreen(), hostScreen().get());
    EXPECT_EQ(startUpAlert(), nullptr);
}

// Filled by position in the table, so the order of the members matters: swapping the two statuses
// would not compile, as their types differ.
struct MissingPermissionCase {
    const char* name;
    CLAuthorizationStatus location;
    CMAuthorizationStatus motion;
    const char* message;
};

// Takes the helpers from StartUpTest and adds the parameter, so these cases run as a suite of
// their own.
class MissingPermissionTest : public StartUpTest,
                              public testing::WithParamInterface<MissingPermissionCase> {};

TEST_P(MissingPermissionTest, TheAlertNamesTheProbesAndThePermissionScreenIsPushed) {
    device().location().setAuthorizationStatus(GetParam().location);
    device().motion().setAuthorizationStatus(GetParam().motion);
    startFramework();

    // A missing permission is not a failed validation: the host is not called back, and the user
    // is led to the permission screen instead.
    EXPECT_FALSE(hostCompletionCalled_);
    const auto alert = startUpAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), "error");
    EXPECT_EQ(alert->message(), GetParam().message);
    // Fatal, because the first action is indexed below.
    ASSERT_EQ(alert->actions().size(), 1u);
    EXPECT_EQ(alert->actions()[0]->title(), "OK");
    EXPECT_EQ(alert->actions()[0]->style(), UIAlertAction::Style::cancel);
    EXPECT_TRUE(permissionScreen().isForSDK());

    const auto& button = *permissionScreen().permissionButton();
    EXPECT_EQ(button.title(UIControl::State::normal), "GRANT PERMISSION");
    // Converting to no view gives window coordinates, so the numbers below are positions on the
    // whole screen.
    const auto frame = button.convert(button.bounds(), nullptr);
    EXPECT_EQ(frame.origin.x, 16);
    // With x at 16 and a width of 343 the button ends at 359, which leaves the same 16 points free
    // on the right of a 375 point screen. Its lower edge must sit at 812 - 34 - 16 = 762.
    EXPECT_EQ(frame.size.width, 375 - 32);
    EXPECT_EQ(frame.origin.y + frame.size.height, 812 - 34 - 16);
}

// In these rows AP is true unless location is authorizedAlways, LND is true only while location is
// undecided, and MP is true while motion is undecided. WhenInUseOnly therefore gives true, false,
// false: location has been decided, but not as "always".
INSTANTIATE_TEST_SUITE_P(
    Probes, MissingPermissionTest,
    testing::Values(MissingPermissionCase{"MotionUndecided", CLAuthorizationStatus::authorizedAlways,
                                          CMAuthorizationStatus::notDetermined,
                                          "AP:false, LND:false, MP:true"},
                    MissingPermissionCase{"NothingAsked", CLAuthorizationStatus::notDetermined,
                                          CMAuthorizationStatus::notDetermined, "AP:true, LND:true, MP:true"},
                    MissingPermissionCase{"WhenInUseOnly", CLAuthorizationStatus::authorizedWhenInUse,
                                          CMAuthorizationStatus::authorized, "AP:true, LND:false, MP:false"}),
    [](const auto& info) { return std::string(info.param.name); });

// Sets how the phone will answer and leaves the statuses alone, so start-up still finds
// permissions missing and stops at the permission screen.
TEST_F(StartUpTest, GrantingEverythingOnThePermissionScreenLeadsToOneHomeScreen) {
    device().setMotionPolicy(PermissionPolicy::grant());
    device().setLocationPolicy(LocationPermissionPolicy::grant());
    startFramework();
    ASSERT_NE(dynamic_cast<RUKPermissionVC*>(topScreen()), nullptr);

    tapPermissionButton();  // motion prompt, then "when in use", then "always"

    EXPECT_EQ(CLLocationManager::authorizationStatus(), CLAuthorizationStatus::authorizedAlways);
    EXPECT_NE(dynamic_cast<VYNHomeScreenVC*>(topScreen()), nullptr);
    EXPECT_EQ(countOnStack<VYNHomeScreenVC>(), 1);

    // The phone reports "always" again (as it does for every new manager): no second home screen.
    device().location().setAuthorizationStatus(CLAuthorizationStatus::authorizedWhenInUse);
    // The step down to "when in use" just before makes this a real change of status, which the app
    // has to handle a second time.
    device().location().setAuthorizationStatus(CLAuthorizationStatus::authorizedAlways);
    RunLoop::main().runFor(2s);
    EXPECT_EQ(countOnStack<VYNHomeScreenVC>(), 1);
    EXPECT_THAT(eventMessages(), Contains("Location always use permission granted"));
}

// Motion undecided and location at "when in use" are enough to bring up the permission screen,
// which registers itself with the handler.
TEST_F(StartUpTest, APermissionScreenThatWasLeftIsForgottenAndLeadsNowhere) {
    device().motion().setAuthorizationStatus(CMAuthorizationStatus::notDetermined);
    device().location().setAuthorizationStatus(CLAuthorizationStatus::authorizedWhenInUse);
    startFramework();
    ASSERT_TRUE(UserEvents::chooseAlertAction(*startUpAlert(), "OK"));
    RunLoop::main().runFor(1s);
    ASSERT_NE(RUKPermissionVCHandler::instance(), nullptr);

    // Popping with animation takes time, so the handler is asked again only after the loop has
    // run.
    navigation()->popViewController(true);
    RunLoop::main().runFor(1s);
    EXPECT_EQ(RUKPermissionVCHandler::instance(), nullptr);

    // This grant would push the home screen if the departed screen still reacted to permission
    // changes.
    device().location().setAuthorizationStatus(CLAuthorizationStatus::authorizedAlways);
    RunLoop::main().runFor(1s);
    EXPECT_EQ(topScreen(), hostScreen().get());
    EXPECT_EQ(countOnStack<VYNHomeScreenVC>(), 0);
}

// The road a framework outside a host application takes: the login flow starts on the permission screen.
TEST_F(StartUpTest, TheLoginFlowStartsOnTheRegisteredPermissionScreenAndNowhereWithoutOne) {
    device().motion().setAuthorizationStatus(CMAuthorizationStatus::notDetermined);
    device().location().setAuthorizationStatus(CLAuthorizationStatus::authorizedWhenInUse);
    startFramework();
    ASSERT_TRUE(UserEvents::chooseAlertAction(*startUpAlert(), "OK"));
    RunLoop::main().runFor(1s);
    const auto permission = RUKPermissionVCHandler::instance();
    ASSERT_NE(permission, nullptr);

    // The handler has a registered screen at this point, and the login screen goes on top of it.
    VYNApp::shared()->navigateToLoginFlow();
    RunLoop::main().runFor(1s);
    ASSERT_NE(dynamic_cast<MobileLoginVC*>(topScreen()), nullptr);
    const auto& stack = navigation()->viewControllers();
    // The entry just below the top must be the registered screen itself, not a second one of its
    // kind.
    EXPECT_EQ(stack.at(stack.size() - 2), permission);

    navigation()->popToRootViewController(false);
    RunLoop::main().runFor(1s);
    // Fatal, because the second half of the test depends on no screen being registered. The same
    // call as before then pushes nothing and the host stays on top.
    ASSERT_EQ(RUKPermissionVCHandler::instance(), nullptr);
    VYNApp::shared()->navigateToLoginFlow();
    RunLoop::main().runFor(1s);
    EXPECT_EQ(topScreen(), hostScreen().get());
}

TEST_F(StartUpTest, AWhenInUseUserIsAskedForAlwaysOrSentToTheSettingsPage) {
    device().location().setAuthorizationStatus(CLAuthorizationStatus::authorizedWhenInUse);
    device().motion().setAuthorizationStatus(CMAuthorizationStatus::authorized);
    int alwaysPrompts = 0;
    // Counts the "always" prompts and answers each prompt with "when in use", so the upgrade never
    // succeeds and the app has to find another way.
    device().setLocationPolicy(LocationPermissionPolicy::ask([&](LocationDevice::Prompt prompt, auto reply) {
        alwaysPrompts += prompt == LocationDevice::Prompt::always ? 1 : 0;
        reply(CLAuthorizationStatus::authorizedWhenInUse);
    }));
    startFramework();

    tapPermissionButton();
    // The first tap also closes the start-up alert; the second finds none and goes straight to the
    // button.
    tapPermissionButton();

    // Two taps may raise at most one "always" prompt; the settings page takes over from there.
    EXPECT_LE(alwaysPrompts, 1);
    const auto& opened = UIApplication::shared().openedURLs();
    // Fatal, because back() needs at least one entry.
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back().absoluteString(), UIApplication::openSettingsURLString);
    EXPECT_NE(dynamic_cast<RUKPermissionVC*>(topScreen()), nullptr);
}

// Records what was ignored and, at the moment of the call, whether the screen was still presented.
// That moment is what shows the order of dismissal and callback, which could not be told
// afterwards.
class IgnoredPermissions : public RUKPermissionVCDelegate {
public:
    void rukPermissionVC(RUKPermissionVC&, PermissionType) override {}
    void rukPermissionVCDidIgnore(RUKPermissionVC& screen, PermissionType type) override {
        ignored.push_back(type);
        wasStillPresented = screen.presentingViewController() != nullptr;
    }

    std::vector<PermissionType> ignored;
    // Starts as true so that a delegate that is never called fails the test instead of passing by
    // default.
    bool wasStillPresented = true;
};

TEST_F(StartUpTest, TheCloseItemDismissesAPresentedPermissionScreenBeforeTellingItsDelegate) {
    openHost();
    auto screen =
        std::make_shared<RUKPermissionVC>(std::make_shared<RUKPermissionVM>(PermissionType::location));
    const auto delegate = std::make_shared<IgnoredPermissions>();
    screen->setDelegate(delegate);
    // Presented without animation and inside its own navigation controller, so closing it means
    // dismissing and not popping.
    hostScreen()->present(std::make_shared<UINavigationController>(screen), false);
    RunLoop::main().runFor(1s);
    const auto& closeItem = screen->navBar()->leftButtonsArray();
    ASSERT_EQ(closeItem.size(), 1u);

    UserEvents::tap(*closeItem.front());
    // Right after the tap nothing has been reported yet: the delegate hears of it only when the
    // dismissal is through, within the second that follows.
    EXPECT_TRUE(delegate->ignored.empty());
    RunLoop::main().runFor(1s);

    // The type is the one given to the view model at the start, passed on unchanged and exactly
    // once.
    EXPECT_EQ(delegate->ignored, std::vector<PermissionType>{PermissionType::location});
    EXPECT_FALSE(delegate->wasStillPresented);
    EXPECT_EQ(hostScreen()->presentedViewController(), nullptr);
}

TEST_F(StartUpTest, LogoutKeepsTheMerchantIdAndClearsTheToken) {
    grantEverything();
    startFramework();

    VynSdkManager::shared().logout();

    // A fresh storage object reads what was saved, not what an older object may remember.
    const VynCoreVYNStorage storage;
    EXPECT_FALSE(storage.isLoggedIn());
    EXPECT_EQ(storage.merchantId(), server().settings().merchantId);
    EXPECT_EQ(storage.merchantUserToken(), "");
    // Logging out changes stored data only; the home screen stays where it is.
    EXPECT_NE(dynamic_cast<VYNHomeScreenVC*>(topScreen()), nullptr);
}

}  // namespace
}  // namespace vyn::test
