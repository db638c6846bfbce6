// A driver who opens the driver score again while its home screen is still open: on top, under the past
// trips, or under the permission screen a withdrawn permission brings up. Every start ends on that one home
// screen.

#include <gtest/gtest.h>

#include "Live/TripScore/VYNTripScoreVC.hpp"
#include "Live/TripScore/VYNTripScoreVM.hpp"
#include "Live/VYNHomeScreenVC.hpp"
#include "PhoneFixture.hpp"
#include "SDK/VynSdkManager.hpp"
#include "Trip/List/VYNTripListVC.hpp"
#include "UIKit/CustomView/ZErrorView/ZErrorView.hpp"
#include "UIKit/PermissionController/RUKPermissionVC.hpp"
#include "UIKit/UITableView/ZTableView.hpp"
#include "VYNApp.hpp"
#include "dispatch/RunLoop.hpp"
#include "uikit/UIAlertController.hpp"
#include "uikit/UserEvents.hpp"
#include "vyncore/VynCoreTripRemovalReason.hpp"
#include "vyncore/VynCoreVYNHomeVM.hpp"
#include "vyncore/VynCoreVYNTripScoreVO.hpp"
#include "vyncore/VynCoreVYNTripVO.hpp"

namespace vyn::test {
namespace {

class ReturnToHomeTest : public PhoneFixture {
protected:
    // The server forgets the driver's earlier trips (other tests of this program drove some).
    static void removeEveryListedTrip() {
        const auto homeVM = std::make_shared<VynCoreVYNHomeVM>();
        for (const auto& trip : server().trips()) {
            if (!trip.isListed()) {
                continue;
            }
            bool removed = false;
            homeVM->removeTripTripId(trip.id, VynCoreTripRemovalReason::walkRun(), VYNApp::baseEnv(), false,
                                     [&](const std::shared_ptr<VynCoreVYNError>&) { removed = true; });
            ASSERT_TRUE(RunLoop::main().runUntil([&] { return removed; }));
        }
    }

    // The host starts the framework again and waits until the home screen has had the server's reply.
    void startAgain() {
        std::size_t fetchesBefore = homeFetches();
        VynSdkManager::shared().initilizeSDK(hostScreen(), [](std::shared_ptr<VynCoreVYNError>) {});
        ASSERT_TRUE(RunLoop::main().runUntil([&] { return homeFetches() > fetchesBefore; }));
        RunLoop::main().runFor(3s);
    }

    // From here on the server answers the home fetch with "Server busy": a screen showing that shows a reply
    // given after this call.
    static void makeTheNextReplyAFailure() { server().addFault("GET /home", RouteFault{.status = 503}); }

    // `home` is the only home screen, on top, and shows the reply to a fetch made after `fetchesBefore`.
    void expectOnlyHomeShowingTheNextReply(const VYNHomeScreenVC& home, std::size_t fetchesBefore) {
        EXPECT_EQ(countOnStack<VYNHomeScreenVC>(), 1);
        EXPECT_EQ(topScreen(), &home);
        EXPECT_GT(homeFetches(), fetchesBefore);
        ASSERT_NE(home.fetchError(), nullptr);
        EXPECT_EQ(home.fetchError()->title(), "Server busy");
    }

    static std::size_t homeFetches() {
        std::size_t count = 0;
        for (const auto& request : server().requests()) {
            count += request.route == "GET /home" ? 1 : 0;
        }
        return count;
    }

    static void uploadEverything() {
        for (int tick = 0; tick < 400 && pendingPointCount() > 0; ++tick) {
            RunLoop::main().runFor(30s);
        }
        ASSERT_EQ(pendingPointCount(), 0u);
    }

    // The trip-score tab shows its table (and no empty state) exactly when `filled`.
    static void expectTab(const VYNTripScoreVC& tab, bool filled) {
        EXPECT_EQ(tab.tableView()->isHidden(), !filled);
        const auto empty = tab.errorView();
        EXPECT_EQ(empty != nullptr && empty->superview() != nullptr, !filled);
    }
};

TEST_F(ReturnToHomeTest, TheFirstTripShowsOnTheHomeScreenAlreadyOpenAndNoSecondOneIsPushed) {
    grantEverything();
    startFramework();
    removeEveryListedTrip();
    startAgain();
    auto* home = dynamic_cast<VYNHomeScreenVC*>(topScreen());
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->tripScoreVC(), nullptr);
    expectTab(*home->tripScoreVC(), false);

    replay("city-drive.csv");
    uploadEverything();
    startAgain();

    EXPECT_EQ(topScreen(), home);
    EXPECT_EQ(countOnStack<VYNHomeScreenVC>(), 1);
    const auto& tab = *home->tripScoreVC();
    expectTab(tab, true);
    const auto trips = newTripIds();
    ASSERT_EQ(trips.size(), 1u);
    const auto tripScore = tab.viewModel()->tripScore();
    ASSERT_NE(tripScore, nullptr);
    ASSERT_NE(tripScore->tripInfo(), nullptr);
    EXPECT_EQ(tripScore->tripInfo()->id(), trips.front());

    // With the trip removed, the next start empties the tab again.
    removeEveryListedTrip();
    startAgain();
    EXPECT_EQ(topScreen(), home);
    expectTab(tab, false);
}

TEST_F(ReturnToHomeTest, AStartWithThePastTripsOpenGoesBackToTheHomeScreenUnderThem) {
    grantEverything();
    startFramework();
    auto* home = dynamic_cast<VYNHomeScreenVC*>(topScreen());
    ASSERT_NE(home, nullptr);
    // Pushed as the tab's "Past trips" button does, which an empty tab hides.
    navigation()->pushViewController(std::make_shared<VYNTripListVC>(), true);
    RunLoop::main().runFor(1s);
    ASSERT_NE(dynamic_cast<VYNTripListVC*>(topScreen()), nullptr);
    makeTheNextReplyAFailure();
    const auto fetchesBefore = homeFetches();

    startAgain();

    expectOnlyHomeShowingTheNextReply(*home, fetchesBefore);
}

TEST_F(ReturnToHomeTest, GrantingAWithdrawnPermissionAgainGoesBackToTheHomeScreenUnderThePermissionScreen) {
    grantEverything();
    startFramework();
    auto* home = dynamic_cast<VYNHomeScreenVC*>(topScreen());
    ASSERT_NE(home, nullptr);
    device().motion().setAuthorizationStatus(CMAuthorizationStatus::denied);  // withdrawn in the settings
    VynSdkManager::shared().initilizeSDK(hostScreen(), [](std::shared_ptr<VynCoreVYNError>) {});
    ASSERT_TRUE(
        RunLoop::main().runUntil([&] { return dynamic_cast<RUKPermissionVC*>(topScreen()) != nullptr; }));
    RunLoop::main().runFor(1s);
    makeTheNextReplyAFailure();
    const auto fetchesBefore = homeFetches();

    // Granted again in the settings; back in the app the driver closes the start-up alert and taps the
    // button.
    device().motion().setAuthorizationStatus(CMAuthorizationStatus::authorized);
    const auto alert = std::dynamic_pointer_cast<UIAlertController>(hostScreen()->presentedViewController());
    ASSERT_NE(alert, nullptr);
    ASSERT_TRUE(UserEvents::chooseAlertAction(*alert, "OK"));
    RunLoop::main().runFor(1s);
    auto* permission = dynamic_cast<RUKPermissionVC*>(topScreen());
    ASSERT_NE(permission, nullptr);
    UserEvents::tap(*permission->permissionButton());
    RunLoop::main().runFor(3s);

    expectOnlyHomeShowingTheNextReply(*home, fetchesBefore);
}

}  // namespace
}  // namespace vyn::test
