/*
 * Runs the whole trip alert screen against the loopback server: loading, the type chips, the
 * switch between map and list, and the error state with its retry. Taps go through UserEvents, and
 * results are read from the views and, for colours, from snapshots. The chips' state is shared by
 * both halves, so a change made over the list must show on the map that comes back. After a tap
 * the tests let time advance before they look, since the screen updates with animation.
 */
#include <gmock/gmock.h>

#include "Home/Setting/View/ZCustomInfoWindow.hpp"
#include "Home/Setting/View/ZMapView.hpp"
#include "Trip/Alerts/TripListView.hpp"
#include "Trip/Alerts/TripMapView.hpp"
#include "Trip/Alerts/VYNTripAlertVC.hpp"
#include "Trip/Cells/VYNAlertTVC.hpp"
#include "TripTest.hpp"
#include "UIKit/Buttons/ZButton.hpp"
#include "UIKit/Buttons/ZFlatButton.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/CustomView/ZErrorView/ZErrorView.hpp"
#include "UIKit/CustomView/ZSnippetView/ZSnippetView.hpp"
#include "UIKit/ImageView/ZImageView.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/UITableView/ZTableView.hpp"
#include "uikit/UserEvents.hpp"

namespace vyn::test {
namespace {

class TripAlertScreenTest : public TripTest {
protected:
    // Returns with the reply handled and the screen settled, whether it ended in the map or in the
    // error state. The three waits build on each other: the request has gone out, the main loop
    // has worked off its answer, and the animations have run.
    void openAlerts(LoopbackReply reply) {
        server().on("GET", "/trips/t9/alerts", std::move(reply));
        screen = std::make_shared<VYNTripAlertVC>(std::make_shared<VYNAlertVM>("t9"));
        push(screen);
        ASSERT_TRUE(waitFor([] { return requestsTo("/trips/t9/alerts") >= 1; }));
        ASSERT_TRUE(RunLoop::main().runUntilIdle());
        advance(1);
    }

    // Switches from map to list or back, depending on which half is showing.
    void toggleHalves() {
        UserEvents::tap(*screen->navBar()->dataSource()->alertListButton());
        advance(1);
    }

    std::vector<std::string> markerTitles() const {
        std::vector<std::string> titles;
        for (const auto& marker : screen->tripMapView()->markerInstanceArray()) {
            titles.push_back(marker->title().value_or(""));
        }
        return titles;
    }

    // In the order over-speeding, rapid acceleration, hard braking; the expected lists below rely
    // on it.
    std::vector<bool> chipStates() const {
        return {screen->overspeedButtonState(), screen->rapidAccState(), screen->hardBrakingState()};
    }

    std::shared_ptr<VYNTripAlertVC> screen;
};

TEST_F(TripAlertScreenTest, TheMapShowsTheRouteAndTheAlertsOfTheAppliedTypesWithTheirChipsGreen) {
    openAlerts(LoopbackReply::json(kAlertsReply));
    EXPECT_EQ(screen->navBar()->titleLabel()->text(), "All Alerts (4)");
    EXPECT_EQ(screen->navBar()->subTitleLabel()->text(), "Driven 3 kms");
    ASSERT_TRUE(screen->tripMapView());
    EXPECT_TRUE(screen->tripMapView()->mapView()->routePath());
    // Over-speeding starts applied: its chip is green and its located alert has a marker; both its alerts
    // have a stretch.
    EXPECT_THAT(chipStates(), ::testing::ElementsAre(true, false, false));
    EXPECT_EQ(screen->overspeedButton()->backgroundColor(), ZColor::evergreen06());
    EXPECT_EQ(screen->rapidAccButton()->backgroundColor(), ZColor::phantomgrey09());
    EXPECT_THAT(markerTitles(), ::testing::ElementsAre("Over Speeding"));
    // Two stretches but one marker: the second over-speeding alert has a range and no position.
    EXPECT_EQ(screen->tripMapView()->alertPolyLineInstanceArray().size(), 2U);

    // Hard braking on, over-speeding off.
    UserEvents::tap(*screen->harshBrakingButton());
    UserEvents::tap(*screen->overspeedButton());
    advance(1);
    EXPECT_THAT(chipStates(), ::testing::ElementsAre(false, false, true));
    EXPECT_EQ(screen->overspeedButton()->backgroundColor(), ZColor::phantomgrey09());
    EXPECT_EQ(screen->harshBrakingButton()->backgroundColor(), ZColor::evergreen06());
    EXPECT_THAT(markerTitles(), ::testing::ElementsAre("Harsh Braking"));
    // The braking alert has a position but no range, so no stretch is left.
    EXPECT_TRUE(screen->tripMapView()->alertPolyLineInstanceArray().empty());
    const auto kit = screen->tripMapView()->mapView()->googleMapView();
    // The route's two ends and the braking marker.
    EXPECT_EQ(kit->markers().size(), 3U);

    // Over-speeding back, and a look at the map with the first marker's bubble open.
    UserEvents::tap(*screen->overspeedButton());
    advance(1);
    const auto& markers = screen->tripMapView()->markerInstanceArray();
    ASSERT_EQ(markers.size(), 2U);
    // The first marker is the braking one although over-speeding was switched on last: markers
    // follow the reply's order, not the order of the taps.
    kit->tapMarker(markers[0]);
    advance(1);
    const auto bubble = std::dynamic_pointer_cast<ZCustomInfoWindow>(kit->infoWindow());
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->titleLabel()->text(), "Harsh Braking");
    const auto image = snapshotAs("trip-alerts-map");
    ASSERT_TRUE(image);
    const CGRect map = onScreen(*kit);
    EXPECT_GT(countNear(*image, map, ZColor::firered06(), 0.1), 20);       // the over-speeding stretch
    EXPECT_GT(countNear(*image, map, ZColor::evergreen06(), 0.1), 20);     // the low braking disc
    EXPECT_GT(countNear(*image, map, ZColor::phantomgrey10(), 0.1), 500);  // the bubble
    // The chips draw their state: the icon is smaller than its chip, whose own background frames it.
    EXPECT_GT(countNear(*image, onScreen(*screen->overspeedButton()), ZColor::evergreen06(), 0.05), 500);
    EXPECT_GT(countNear(*image, onScreen(*screen->harshBrakingButton()), ZColor::evergreen06(), 0.05), 500);
    EXPECT_GT(countNear(*image, onScreen(*screen->rapidAccButton()), ZColor::phantomgrey09(), 0.05), 500);
    // The chip that is off must not show a single pixel of the applied colour.
    EXPECT_EQ(countNear(*image, onScreen(*screen->rapidAccButton()), ZColor::evergreen06(), 0.05), 0);
}

TEST_F(TripAlertScreenTest, TheToggleSwapsInTheListWhoseRowsFollowTheChipsAndBackARebuiltMap) {
    openAlerts(LoopbackReply::json(kAlertsReply));
    // Kept for the end of the test. Holding the old map alive also means that a new one cannot
    // reuse its address, which makes the comparison there meaningful.
    const auto firstMap = screen->tripMapView();
    toggleHalves();
    ASSERT_TRUE(screen->tripListView());
    EXPECT_EQ(firstMap->superview(), nullptr);
    EXPECT_FALSE(screen->navBar()->dataSource()->alertListState());
    const auto& table = *screen->tripListView()->tableView();
    // The list starts with the type that was applied on the map: the two over-speeding alerts.
    EXPECT_EQ(table.numberOfRows(0), 2);

    UserEvents::tap(*screen->rapidAccButton());
    advance(1);
    // Cells exist just for rows that are laid out, so this has to come before cellForRow.
    window->layoutIfNeeded();
    ASSERT_EQ(table.numberOfRows(0), 3);
    struct Row {
        const char* title;
        const char* severity;
        UIColor colour;
    };
    // Rows stand in the reply's order, with the newly added type on top. The list uses other
    // shades than the map for the same severity, such as firered07 here against firered06 there.
    const std::vector<Row> rows = {{"Quick Acceleration", "HIGH", ZColor::firered07()},
                                   {"Over Speeding", "HIGH", ZColor::firered07()},
                                   {"Over Speeding", "MEDIUM", ZColor::sunriseyellow05()}};
    for (int i = 0; i < 3; ++i) {
        const auto cell = std::dynamic_pointer_cast<VYNAlertTVC>(table.cellForRow(IndexPath(i, 0)));
        ASSERT_TRUE(cell) << i;
        const auto& row = rows[static_cast<std::size_t>(i)];
        EXPECT_EQ(cell->snippetView()->titleLabel()->text(), row.title) << i;
        EXPECT_EQ(cell->severityLabel()->text(), row.severity) << i;
        EXPECT_EQ(cell->severityLabel()->textColor(), row.colour) << i;
        EXPECT_TRUE(cell->snippetView()->imageView()->image()) << i;
    }
    const auto image = snapshotAs("trip-alerts-list");
    ASSERT_TRUE(image);
    const auto first = table.cellForRow(IndexPath(0, 0));
    EXPECT_GT(countNear(*image, onScreen(*first), UIColor::white()), 1000);
    EXPECT_GT(countNear(*image, onScreen(*std::dynamic_pointer_cast<VYNAlertTVC>(first)->severityLabel()),
                        ZColor::firered07(), 0.15),
              5);

    toggleHalves();
    ASSERT_TRUE(screen->tripMapView());
    EXPECT_NE(screen->tripMapView(), firstMap);
    // The list object is still there after the switch; it has just left the view tree.
    EXPECT_EQ(screen->tripListView()->superview(), nullptr);
    // The chip tapped over the list still counts on the rebuilt map. Three rows give two markers,
    // as one over-speeding alert has no position.
    EXPECT_THAT(markerTitles(), ::testing::ElementsAre("Quick Acceleration", "Over Speeding"));
}

TEST_F(TripAlertScreenTest, AFailureShowsTheErrorStateAndRetryLoadsTheMap) {
    openAlerts(
        LoopbackReply::json(R"({"error_title":"Trip gone","msg":"No such trip","error_code":"404"})", 404));
    // An ASSERT because the view is dereferenced next and its retry button is needed further down.
    ASSERT_TRUE(screen->errorView());
    EXPECT_NE(screen->errorView()->superview(), nullptr);
    EXPECT_FALSE(screen->tripMapView());
    EXPECT_EQ(screen->navBar()->titleLabel()->text().value_or(""), "");

    // Replaces the failing reply before the tap, since retry sends the same request again.
    server().on("GET", "/trips/t9/alerts", LoopbackReply::json(kAlertsReply));
    UserEvents::tap(*screen->errorView()->retryButton());
    ASSERT_TRUE(waitFor([this] { return screen->tripMapView() != nullptr; }));
    EXPECT_EQ(screen->errorView()->superview(), nullptr);
    // The failed request and one retry; a retry that asked twice would give 3.
    EXPECT_EQ(requestsTo("/trips/t9/alerts"), 2U);
}

}  // namespace
}  // namespace vyn::test
