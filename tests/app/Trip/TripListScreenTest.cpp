/*
 * Drives the trip list screen end to end: the app's own requests go to a loopback server, and the
 * tests then look at rows, titles, sheets and request counts. Each test starts with openList,
 * which sets the reply for the list before pushing the screen, because appearing is what starts
 * the fetches. Requests pile up on the server within a test, so the expected counts of "/trips"
 * are running totals unless the log is cleared. Replies travel over real sockets, so anything that
 * depends on one is awaited before it is checked.
 */
#include <gmock/gmock.h>

#include "Live/TripScore/LiveTripTimeView.hpp"
#include "Live/TripScore/RemoveTripFooter.hpp"
#include "Live/TripScore/RemoveTripTypeView.hpp"
#include "Trip/Alerts/VYNTripAlertVC.hpp"
#include "Trip/Cells/VYNTripTVC.hpp"
#include "Trip/List/VYNTripListVC.hpp"
#include "TripTest.hpp"
#include "UIKit/Buttons/ZFlatButton.hpp"
#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/CustomView/ZErrorView/ZErrorView.hpp"
#include "UIKit/CustomView/ZHeroIllustrationView/ZHeroIllustrationView.hpp"
#include "UIKit/CustomView/ZLabelView/ZLabelView.hpp"
#include "UIKit/CustomView/ZSheetViewController/ZSheetViewController.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/UITableView/ZTableView.hpp"
#include "foundation/NotificationCenter.hpp"
#include "uikit/UserEvents.hpp"

namespace vyn::test {
namespace {

// Five trips, one per score band and one without id or band, the second still going.
constexpr const char* kTrips = R"({"data":[
    {"id":"t1","start_time":1700000000000,"end_time":1700003600000,"score":"91","category":"GOOD","status":"DONE"},
    {"id":"t2","start_time":1700010000000,"status":"ONGOING","score":"63","category":"AVERAGE"},
    {"id":"t3","start_time":1700020000000,"end_time":1700023600000,"score":"40","category":"BAD","status":"DONE"},
    {"id":"t4","start_time":1700030000000,"end_time":1700033600000,"score":"--","category":"UNKNOWN","status":"DONE"},
    {"start_time":1700040000000,"end_time":1700043600000,"status":"DONE"}]})";

// The first view of type T in the tree under `root`.
template <class T>
std::shared_ptr<T> findView(UIView& root) {
    // Searches depth first and looks at a child before its own subviews. `root` itself is not
    // tested, so a root of type T is not returned.
    for (const auto& child : root.subviews()) {
        if (auto found = std::dynamic_pointer_cast<T>(child)) {
            return found;
        }
        if (auto found = findView<T>(*child)) {
            return found;
        }
    }
    return nullptr;
}

class TripListScreenTest : public TripTest {
protected:
    // The reply has to be registered before the push, which already starts fetching. Waiting for
    // two requests only shows that they reached the server; running the loop until idle lets their
    // replies be handled too. A failed ASSERT here leaves this helper but not the calling test.
    void openList(LoopbackReply reply) {
        server().on("GET", "/trips", std::move(reply));
        list = std::make_shared<VYNTripListVC>();
        push(list);
        ASSERT_TRUE(waitFor([] { return requestsTo("/trips") >= 2; }));
        ASSERT_TRUE(RunLoop::main().runUntilIdle());
        advance(1);
    }

    // Lays out first so that the table has its cells in place. Gives null when there is no cell at
    // the index or it is of another class, so callers assert on it before use.
    std::shared_ptr<VYNTripTVC> row(int index) {
        window->layoutIfNeeded();
        return std::dynamic_pointer_cast<VYNTripTVC>(list->tableView()->cellForRow(IndexPath(index, 0)));
    }

    // The error view may exist without being shown; being attached to a superview is what counts.
    bool errorShown() const { return list->errorView() && list->errorView()->superview() != nullptr; }

    std::shared_ptr<VYNTripListVC> list;
};

TEST_F(TripListScreenTest, FirstAppearanceFetchesTwiceAndShowsOneCardPerTripColouredByItsBand) {
    openList(LoopbackReply::json(kTrips));
    EXPECT_EQ(requestsTo("/trips"), 2U);
    EXPECT_EQ(list->navBar()->titleLabel()->text(), "All Trips");
    EXPECT_EQ(list->tableView()->numberOfRows(0), 5);
    EXPECT_FALSE(errorShown());

    // Expected chip colours in row order. The last two are both grey: t4 has the category UNKNOWN
    // and the fifth trip has no category at all.
    const std::vector<UIColor> chips = {ZColor::evergreen06(), ZColor::sunriseyellow04(), ZColor::firered06(),
                                        ZColor::phantomgrey06(), ZColor::phantomgrey06()};
    for (int i = 0; i < 5; ++i) {
        const auto cell = row(i);
        ASSERT_TRUE(cell) << i;
        EXPECT_EQ(cell->scoreView()->backgroundColor(), chips[static_cast<std::size_t>(i)]) << i;
    }
    EXPECT_EQ(row(0)->scoreView()->textLabel()->text(), "91");
    EXPECT_EQ(row(1)->endView()->label()->text(), "ONGOING");
    // A missing text and an empty one are both accepted for the trip without a score.
    EXPECT_EQ(row(4)->scoreView()->textLabel()->text().value_or(""), "");

    // A look at the list: grey page, white cards, the green chip of the first trip.
    const auto image = snapshotAs("trips-list");
    // The three samples are the page margin left of the card, a patch just inside the card's
    // corner, and the whole chip.
    ASSERT_TRUE(image);
    const CGRect card = onScreen(*row(0)->containerView());
    const CGRect chip = onScreen(*row(0)->scoreView());
    EXPECT_GT(countNear(*image, CGRect(2, card.midY(), 10, 4), ZBackgroundColor::primary()), 20);
    EXPECT_GT(countNear(*image, CGRect(card.minX() + 2, card.minY() + 2, 4, 4), UIColor::white()), 10);
    // The count is in pixels but the chip's size is in points. At two pixels per point a 40 by 20
    // chip covers 3200 pixels and needs more than 800 green ones, which leaves room for the score
    // text and the corners.
    EXPECT_GT(countNear(*image, chip, ZColor::evergreen06()),
              static_cast<int>(chip.size.width * chip.size.height));
}

TEST_F(TripListScreenTest, AFailureShowsTheErrorStateAndRetryFetchesAgain) {
    openList(LoopbackReply::dropped());
    ASSERT_TRUE(errorShown());
    // The title is not set by a failed first load; value_or lets an absent title pass as well.
    EXPECT_FALSE(list->navBar()->titleLabel()->text().value_or("") == "All Trips");
    EXPECT_EQ(list->errorView()->illustrationView()->titleLabel()->text(), "You're Offline");

    // The good reply must replace the dropped one before the tap, since the tap sends the request.
    server().on("GET", "/trips", LoopbackReply::json(kTrips));
    UserEvents::tap(*list->errorView()->retryButton());
    // Checked before waiting for the reply: the retry takes the error away at once, not when the
    // trips arrive.
    EXPECT_FALSE(errorShown());
    // Third request in total, after the two of the first appearance. requestsTo compares whole
    // paths, so a request to "/trips/t3/alerts" would not be counted.
    ASSERT_TRUE(waitFor([] { return requestsTo("/trips") == 3; }));
    EXPECT_TRUE(waitFor([this] { return list->tableView()->numberOfRows(0) == 5; }));
    EXPECT_FALSE(errorShown());
    EXPECT_EQ(list->navBar()->titleLabel()->text(), "All Trips");

    // A later failure lies over the rows, which stay.
    server().on("GET", "/trips", LoopbackReply::json("{}", 500));
    NotificationCenter::defaultCenter().post(VYNTripListVC::tripListRefresh);
    ASSERT_TRUE(waitFor([] { return requestsTo("/trips") == 4; }));
    // The request being logged does not mean its reply has been handled, so the error needs a wait
    // of its own.
    EXPECT_TRUE(waitFor([this] { return errorShown(); }));
    EXPECT_EQ(list->tableView()->numberOfRows(0), 5);
}

TEST_F(TripListScreenTest, CardsOpenTheTripsAlertsAndSwipingOpensTheRemovalSheetForThatTrip) {
    openList(LoopbackReply::json(kTrips));
    server().on("GET", "/trips/t3/alerts", LoopbackReply::json(kAlertsReply));

    // The card without an id does nothing; another opens that trip's alerts.
    UserEvents::tap(*row(4)->containerView());
    advance(1);
    EXPECT_EQ(navigation->topViewController(), list.get());
    // The tap lands on the score chip inside the card, and still opens the trip of row 2, which is
    // t3.
    UserEvents::tap(*row(2)->scoreView());
    advance(1);
    ASSERT_NE(dynamic_cast<VYNTripAlertVC*>(navigation->topViewController()), nullptr);
    EXPECT_TRUE(waitFor([] { return requestsTo("/trips/t3/alerts") == 1; }));

    // Coming back fetches the list once more.
    navigation->popViewController(false);
    ASSERT_TRUE(waitFor([] { return requestsTo("/trips") == 3; }));

    // Swiping differs from tapping for the trip without an id: the sheet opens all the same, with
    // an empty trip id.
    for (const auto& [index, id] : {std::pair{0, "t1"}, std::pair{4, ""}}) {
        ASSERT_TRUE(UserEvents::swipe(*list->tableView(), IndexPath(index, 0)));
        advance(1);
        const auto sheet = std::dynamic_pointer_cast<ZSheetViewController>(list->presentedViewController());
        ASSERT_TRUE(sheet) << id;
        ASSERT_TRUE(RunLoop::main().runUntilIdle());
        const auto removal = findView<RemoveTripTypeView>(*sheet->view());
        ASSERT_TRUE(removal) << id;
        EXPECT_EQ(removal->tripId, id);
        // The removal view refers to the list weakly, hence the lock before comparing.
        EXPECT_EQ(removal->pastTripVC.lock(), list);
        // The sheet is closed so that the next round finds its own sheet as the presented
        // controller.
        sheet->closeButtonTapped();
        advance(1);
    }
}

// Closing the sheet shows the list again, which fetches on every appearance: only the refresh that a removal
// posts once it has succeeded adds a fetch, after the removal's own request.
TEST_F(TripListScreenTest, TheListFetchesAgainOnlyOnceTheRemovalHasSucceeded) {
    // Number of list fetches seen after the removal, keyed by whether the server accepted it.
    std::map<bool, std::size_t> fetchesAfterRemoval;
    for (const bool succeeds : {true, false}) {
        SCOPED_TRACE(succeeds ? "removed" : "refused");
        openList(LoopbackReply::json(kTrips));
        server().on("DELETE", "/trips/t1",
                    succeeds ? LoopbackReply::json("{}") : LoopbackReply::json(R"({"message":"no"})", 500));
        ASSERT_TRUE(UserEvents::swipe(*list->tableView(), IndexPath(0, 0)));
        advance(1);
        const auto sheet = std::dynamic_pointer_cast<ZSheetViewController>(list->presentedViewController());
        ASSERT_TRUE(sheet);
        const auto removal = findView<RemoveTripTypeView>(*sheet->view());
        ASSERT_TRUE(removal);
        // Drops the fetches made while opening the list, so that the removal is the first request
        // logged and the later count covers only what follows it.
        server().clearRequests();
        // A reason is picked from the sheet's table before the footer button sends the removal.
        ASSERT_TRUE(UserEvents::selectRow(*removal->tableView(), IndexPath(0, 0)));
        UserEvents::tap(*removal->footerView()->button());
        ASSERT_TRUE(waitFor([] { return requestsTo("/trips/t1") >= 1; }));
        ASSERT_TRUE(RunLoop::main().runUntilIdle());
        advance(3);
        // front() has an element here, as the wait above saw at least one request. requestsTo
        // looks at paths only, so the method is checked separately.
        EXPECT_EQ(server().requests().front().method, "DELETE");
        fetchesAfterRemoval[succeeds] = requestsTo("/trips");
    }
    // Compares the two runs rather than fixed totals: if closing the sheet alone gives one fetch,
    // a refused removal counts 1 and a successful one 2.
    EXPECT_EQ(fetchesAfterRemoval[true], fetchesAfterRemoval[false] + 1);
}

}  // namespace
}  // namespace vyn::test
