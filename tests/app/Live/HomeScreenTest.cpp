// The home screen from start to both tabs, against the canned home reply.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "Live/LifetimeScore/LifetimeScoreHeaderView.hpp"
#include "Live/LifetimeScore/LifetimeScoreTVC.hpp"
#include "Live/LifetimeScore/VYNLifetimeScoreVC.hpp"
#include "Live/LifetimeScore/VYNLifetimeScoreVM.hpp"
#include "Live/LifetimeScore/ZArcLifeTimeProgressBar.hpp"
#include "Live/LifetimeScore/ZArcProgressBar.hpp"
#include "Live/TripScore/SubDividedBarView.hpp"
#include "Live/TripScore/SubDivisionScaleView.hpp"
#include "Live/TripScore/TripScoreBarTVC.hpp"
#include "Live/TripScore/VYNTripScoreVC.hpp"
#include "Live/TripScore/VYNTripScoreVM.hpp"
#include "Live/VYNHomeScreenVC.hpp"
#include "LiveScreenTest.hpp"
#include "Trip/List/VYNTripListVC.hpp"
#include "UIKit/Buttons/ZFlatButton.hpp"
#include "UIKit/Buttons/ZNavBarRightButton.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/CustomView/ZErrorView/ZErrorView.hpp"
#include "UIKit/Labels/ZIconLabel.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/NavigationBar/ZNavBar.hpp"
#include "UIKit/UICollectionView/ZCollectionView.hpp"
#include "UIKit/UITableView/ZTableView.hpp"
#include "foundation/NotificationCenter.hpp"
#include "log/CapturingLogSink.hpp"
#include "log/Logger.hpp"

namespace vyn::test {
namespace {

// Opens the home screen in a navigation controller, with replies for "/home" chosen per test. A
// reply must be in place before the fetch it is meant for, and since replies arrive later, tests
// wait for a tab or an error before they look at the screen.
class HomeScreenTest : public LiveScreenTest {
protected:
    std::shared_ptr<VYNHomeScreenVC> openHome() {
        auto home = std::make_shared<VYNHomeScreenVC>();
        showInNavigation(home);
        return home;
    }

    // A controller that exists is not enough: its view must also have been added to a parent, or
    // taps and snapshots would come too early.
    void waitForTripScoreTab(const VYNHomeScreenVC& home) {
        waitFor([&] {
            return home.tripScoreVC() != nullptr && home.tripScoreVC()->view()->superview() != nullptr;
        });
    }

    // Taps "Lifetime"; the tab it shows, or nullptr.
    static std::shared_ptr<VYNLifetimeScoreVC> chooseLifetime(const VYNHomeScreenVC& home) {
        // Button 1 is the second segment; the trip score tab is the one at index 0.
        UserEvents::tap(*home.segmentControl()->buttons()[1]);
        advance(3);
        return home.lifetimeScoreVC();
    }

    static bool onTop(VYNHomeScreenVC& home, UIViewController& tab) {
        // UIKit draws subviews in order, so the last one is the frontmost.
        return home.view()->subviews().back().get() == tab.view().get();
    }

    // Whether the middle of `gauge`'s band shows `color` at `degrees` (clockwise from 3 o'clock).
    static bool onRing(const CGImage& image, const ZArcGauge& gauge, double degrees, const UIColor& color) {
        // Converting to nullptr gives window coordinates, the ones in which the snapshot is
        // sampled.
        const auto frame = gauge.convert(gauge.bounds(), nullptr);
        // Half the width less half the stroke is the middle of the painted band. A gauge 200 wide
        // with a stroke of 20 would be sampled at radius 90.
        const double radius = frame.size.width / 2 - gauge.geometry().arcStrokeWidth / 2;
        // Since y grows downwards on screen, growing angles turn clockwise: 90 degrees is the
        // bottom and 270 the top.
        const double radians = degrees * M_PI / 180;
        return near(image,
                    {frame.origin.x + frame.size.width / 2 + radius * std::cos(radians),
                     frame.origin.y + frame.size.height / 2 + radius * std::sin(radians)},
                    color);
    }
};

TEST_F(HomeScreenTest, TripScoreTabShowsTheBandedScoreOfTheCannedReply) {
    const auto home = openHome();
    waitForTripScoreTab(*home);

    auto& tab = *home->tripScoreVC();
    EXPECT_TRUE(onTop(*home, tab));
    EXPECT_FALSE(home->segmentControl()->isHidden());
    EXPECT_EQ(home->segmentControl()->selectedIndex(), 0);
    const auto request = liveServer().lastRequest();
    ASSERT_TRUE(request.has_value());
    // The version travels twice, in the query and in a header, and both are checked.
    EXPECT_EQ(request->queryValue("version"), "2");
    EXPECT_EQ(request->header("version"), "2");

    const auto bar = std::dynamic_pointer_cast<TripScoreBarTVC>(tab.tableView()->cellForRow(IndexPath(0, 0)));
    ASSERT_NE(bar, nullptr);
    const auto bands = bar->percentileView()->subDivisionBar()->barViews();
    ASSERT_EQ(bands.size(), 3U);
    const auto image = snapshotNamed("home-trip-score");
    EXPECT_TRUE(centreShows(image, *bands[0], ZLabelColor::error()));
    EXPECT_TRUE(centreShows(image, *bands[1], ZLabelColor::sunriseYellow()));
    EXPECT_TRUE(centreShows(image, *bands[2], ZLabelColor::accent()));
    // The pointer has sprung to 78 per cent of the scale.
    const auto& scale = *bar->percentileView();
    const auto pointer = scale.iconLabel()->frame();
    // On a scale 300 wide the pointer's centre would stand at 234. One point of tolerance leaves
    // room for the end of the spring.
    EXPECT_NEAR(pointer.origin.x + pointer.size.width / 2, scale.bounds().size.width * 0.78, 1);
}

TEST_F(HomeScreenTest, PastTripsOpensTheTripListOverTheHomeScreen) {
    const auto home = openHome();
    waitForTripScoreTab(*home);
    UserEvents::tap(*home->tripScoreVC()->actionButton());
    advance(1);
    ASSERT_EQ(navigation->viewControllers().size(), 2U);
    // The home screen stays at the bottom of the stack, so going back returns to the same
    // controller.
    EXPECT_EQ(navigation->viewControllers().front(), home);
    EXPECT_NE(dynamic_cast<VYNTripListVC*>(navigation->topViewController()), nullptr);
}

TEST_F(HomeScreenTest, ARetryAfterAFailedFetchShowsTheData) {
    // Set before the screen opens, so that the very first fetch fails and no tab has been built
    // yet.
    liveServer().on("GET", "/home",
                    LoopbackReply::json(R"({"msg":"Busy","error_title":"Server busy"})", 503));
    const auto home = openHome();
    waitFor([&] { return home->fetchError() != nullptr; });
    const auto error = home->errorView();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(home->tripScoreVC(), nullptr);

    // The white "Home" stays on black over the white error state.
    const auto image = snapshotNamed("home-error");
    const auto& title = *home->navBar()->titleLabel();
    const auto titleFrame = title.convert(title.bounds(), nullptr);
    EXPECT_EQ(title.textColor(), ZLabelColor::inverse());
    // Two points in from the label's trailing edge, at mid-height, the sample is meant to hit the
    // background and not a letter. The count below then looks for the letters themselves.
    EXPECT_TRUE(near(image, {titleFrame.maxX() - 2, titleFrame.midY()}, ZColor::black()));
    EXPECT_GT(countNear(image, titleFrame, ZLabelColor::inverse()), 20);

    // The good reply must replace the failing one before the tap, because the tap starts the new
    // fetch.
    liveServer().on("GET", "/home", LoopbackReply::json(cannedHomeReply()));
    UserEvents::tap(*error->retryButton());
    waitForTripScoreTab(*home);
    EXPECT_EQ(home->fetchError(), nullptr);
    // `error` still holds the view after the screen lets go of it, so its missing parent can be
    // checked.
    EXPECT_EQ(error->superview(), nullptr);
    EXPECT_EQ(home->tripScoreVC()->viewModel()->score(), 78);
}

TEST_F(HomeScreenTest, AFailedLaterFetchShowsItsErrorOverTheTab) {
    const auto home = openHome();
    waitForTripScoreTab(*home);
    // Changed only once the first fetch has filled the tab, so that just the refresh fails.
    liveServer().on("GET", "/home", LoopbackReply::json(R"({"msg":"Busy"})", 500));
    NotificationCenter::defaultCenter().post(VYNHomeScreenVC::homeScreenRefresh);
    waitFor([&] { return home->fetchError() != nullptr; });

    const auto error = home->errorView();
    ASSERT_NE(error, nullptr);
    // The tap returns the view that took the touch. Getting the button back shows that the rebuilt
    // tab does not lie over the error view.
    EXPECT_EQ(UserEvents::tap(*error->retryButton()), error->retryButton().get());
    // The refresh rebuilt the tab from no data.
    EXPECT_TRUE(home->tripScoreVC()->viewModel()->showEmptyView());
}

// Before any successful fetch there is no tab to refresh: the error state and its retry stay on top.
TEST_F(HomeScreenTest, ARefreshBeforeAnySuccessLeavesTheErrorStateOnTop) {
    liveServer().on("GET", "/home", LoopbackReply::json(R"({"msg":"Busy"})", 500));
    const auto home = openHome();
    waitFor([&] { return home->fetchError() != nullptr; });
    NotificationCenter::defaultCenter().post(VYNHomeScreenVC::homeScreenRefresh);
    waitFor([&] {
        const auto requests = liveServer().requests();
        // The opening fetch and the refresh make two requests. The error is already set by the
        // first one, so waiting for it would not show that the refresh took place.
        return std::count_if(requests.begin(), requests.end(),
                             [](const auto& request) { return request.path == "/home"; }) == 2;
    });

    EXPECT_EQ(home->tripScoreVC(), nullptr);
    const auto error = home->errorView();
    ASSERT_NE(error, nullptr);
    liveServer().on("GET", "/home", LoopbackReply::json(cannedHomeReply()));
    // Stops the test if something else takes the touch, since without the retry the wait below
    // would have no tab to find.
    ASSERT_EQ(UserEvents::tap(*error->retryButton()), error->retryButton().get());
    waitForTripScoreTab(*home);
    EXPECT_EQ(home->tripScoreVC()->viewModel()->score(), 78);
}

// A reply without a score empties the tab that showed one, and the next reply with a score fills it again;
// each new view model follows a trace line with the score it replaces.
TEST_F(HomeScreenTest, TheTripScoreTabFollowsEveryReplyFromFilledToEmptyAndBack) {
    const auto home = openHome();
    waitForTripScoreTab(*home);
    const auto tab = home->tripScoreVC();
    // Asks for the error view on every call, because the tab may have none until it first turns
    // empty.
    const auto showsEmptyState = [&] {
        const auto empty = tab->errorView();
        return empty != nullptr && empty->superview() != nullptr;
    };
    EXPECT_FALSE(showsEmptyState());

    // This reply succeeds but carries no score, so it leads to the empty state and not to the
    // fetch error.
    liveServer().on("GET", "/home", LoopbackReply::json(R"({"trip_score": {}})"));
    // Capturing has to start before the refresh is posted, or the trace line could be written
    // before anyone listens.
    testing::internal::CaptureStdout();
    NotificationCenter::defaultCenter().post(VYNHomeScreenVC::homeScreenRefresh);
    waitFor([&] { return tab->viewModel()->showEmptyView(); });
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::HasSubstr("78 78\n"));
    // The controller is kept and only its view model is replaced, which is why `tab` stays usable
    // for the rest of the test.
    EXPECT_EQ(home->tripScoreVC(), tab);
    EXPECT_TRUE(showsEmptyState());
    snapshotNamed("home-trip-score-empty");
    EXPECT_TRUE(tab->tableView()->isHidden());
    EXPECT_TRUE(tab->actionButton()->isHidden());

    liveServer().on("GET", "/home", LoopbackReply::json(cannedHomeReply()));
    // Covering the home screen and coming back to it starts a fetch as well, so this half of the
    // test needs no notification.
    navigation->pushViewController(std::make_shared<UIViewController>(), false);
    advance(1);
    navigation->popViewController(false);
    waitFor([&] { return tab->viewModel()->score() == 78; });
    EXPECT_FALSE(showsEmptyState());
    EXPECT_FALSE(tab->tableView()->isHidden());
    EXPECT_FALSE(tab->actionButton()->isHidden());
    EXPECT_TRUE(onTop(*home, *tab));
}

TEST_F(HomeScreenTest, LifetimeTabShowsGaugesAndEveryTipOfTheCannedReply) {
    // Kept static so that the sink is added to the logger only once, even when the test is
    // repeated in the same process.
    static const auto log = [] {
        auto capturing = std::make_shared<CapturingLogSink>();
        Logger::addSink(capturing);
        return capturing;
    }();
    const auto home = openHome();
    waitForTripScoreTab(*home);
    // Drops what was logged while the screen opened, so the check below covers only the change of
    // tab.
    log->clear();
    const auto lifetime = chooseLifetime(*home);
    // The tips row grows to its grid without a constraint breaking on the way.
    EXPECT_FALSE(log->contains("Unable to satisfy"));
    ASSERT_NE(lifetime, nullptr);
    auto& tab = *lifetime;
    EXPECT_TRUE(onTop(*home, tab));
    const auto image = snapshotNamed("home-lifetime");
    const auto& header = *tab.tableViewHeader();
    // Weekly 90 fills the outer track past its top but not its last stretch; lifetime 67 passes the top.
    EXPECT_TRUE(onRing(image, *header.weeklyArcView(), 270, ZColor::evergreen06()));
    // On a track from 135 to 405, a score of 90 ends at 135 + 243 = 378. The sample at 35 degrees
    // is 395 along the track, past that end, so it shows the track colour.
    EXPECT_TRUE(onRing(image, *header.weeklyArcView(), 35, ZColor::phantomgrey02()));
    EXPECT_TRUE(onRing(image, *header.lifetimeArcView(), 270, ZColor::purple()));
    // On a track from 131 to 409, a score of 67 ends near 317. The sample at 30 degrees is 390
    // along the track and therefore unfilled.
    EXPECT_TRUE(onRing(image, *header.lifetimeArcView(), 30, ZColor::phantomgrey02()));

    // The tips row grew to its three cards (two lines of 153, 8 apart) and shows them all.
    const auto row =
        std::dynamic_pointer_cast<LifetimeScoreTVC>(tab.tableView()->cellForRow(IndexPath(0, 0)));
    ASSERT_NE(row, nullptr);
    // With an item height of 153 this comes to 314 points, enough for both lines, so no card is
    // left outside the visible part.
    EXPECT_EQ(row->bounds().size.height, 2 * LifetimeScoreTVC::itemHt + 8);
    EXPECT_EQ(row->collectionView()->visibleCells().size(), 3U);
}

// A driver back on the home screen (after a trip, from the past trips) sees the reply fetched then.
TEST_F(HomeScreenTest, ShownAgainTheScreenShowsTheNewReplyInBothTabs) {
    const auto home = openHome();
    waitForTripScoreTab(*home);
    // Opens the lifetime tab before the reply changes, so that an existing tab has to take over
    // the new score.
    ASSERT_NE(chooseLifetime(*home), nullptr);

    auto reply = cannedHomeReply();
    // The searched text is 11 characters long and both scores have two digits, so only the number
    // changes. If the canned reply no longer held this exact text, `find` would give npos and
    // `replace` would throw std::out_of_range.
    reply.replace(reply.find("\"score\": 78"), 11, "\"score\": 55");
    reply.replace(reply.find("\"score\": 67"), 11, "\"score\": 44");
    liveServer().on("GET", "/home", LoopbackReply::json(reply));
    navigation->pushViewController(std::make_shared<UIViewController>(), false);
    advance(1);
    navigation->popViewController(false);
    waitFor([&] { return home->tripScoreVC()->viewModel()->score() == 55; });

    // The trip score tab is in front again after the return, although the lifetime tab was chosen
    // before.
    EXPECT_TRUE(onTop(*home, *home->tripScoreVC()));
    const auto lifetime = chooseLifetime(*home);
    ASSERT_NE(lifetime, nullptr);
    EXPECT_EQ(lifetime->viewModel()->score(), 44);
    EXPECT_TRUE(onTop(*home, *lifetime));
}

}  // namespace
}  // namespace vyn::test
