// The trip-removal sheet opened from the trip-score tab, against the loopback server.

#include <gmock/gmock.h>

#include "Live/TripScore/LiveTripStatusTVC.hpp"
#include "Live/TripScore/RemoveTripFooter.hpp"
#include "Live/TripScore/RemoveTripTypeCell.hpp"
#include "Live/TripScore/RemoveTripTypeView.hpp"
#include "Live/TripScore/RemoveTripView.hpp"
#include "Live/TripScore/VYNEditStatusView.hpp"
#include "Live/TripScore/VYNTripScoreVC.hpp"
#include "Live/VYNHomeScreenVC.hpp"
#include "Live/VYNHomeScreenVM.hpp"
#include "LiveScreenTest.hpp"
#include "UIKit/Buttons/ZFlatButton.hpp"
#include "UIKit/Buttons/ZLinkButton.hpp"
#include "UIKit/Buttons/ZRadioButton.hpp"
#include "UIKit/Color/ZButtonBackgroundColor.hpp"
#include "UIKit/ImageView/ZImageView.hpp"
#include "UIKit/Labels/ZLabel.hpp"
#include "UIKit/UITableView/ZTableView.hpp"
#include "foundation/NotificationCenter.hpp"

namespace vyn::test {
namespace {

// Drives the trip-removal sheet as a driver would, from the home screen's trip-score tab down to
// the DELETE request. A test opens the sheet, picks a reason and taps save, then judges the
// outcome by the requests the server recorded, the result view that is presented and the number of
// home-refresh notifications. Tests that expect an answer register the DELETE reply before tapping
// save. The path must carry the id of the canned reply's last trip, or the reply would not match
// the request.
const std::string lastTripPath = "/trips/8d3c2f5e-4b1a-4e6f-9a7d-2c5b8e1f0a93";
// Zero-based positions in the sheet's list of reasons. They follow the order of that list: row 5
// must be the reason that is sent as METRO, so reordering the reasons means changing these too.
constexpr int busRow = 1;
constexpr int metroRow = 5;

// The first view of type T in `view`'s tree.
template <class T>
std::shared_ptr<T> findIn(const std::shared_ptr<UIView>& view) {
    // The view itself is tried first, then each subtree in full before its next sibling, so of
    // several matches the earliest in subview order wins. Subclasses of T match as well. The
    // starting view must not be null.
    if (auto found = std::dynamic_pointer_cast<T>(view)) {
        return found;
    }
    for (const auto& subview : view->subviews()) {
        if (auto found = findIn<T>(subview)) {
            return found;
        }
    }
    return nullptr;
}

// Holds the home screen, the notification observer and the refresh count that the tests share.
class RemovalSheetTest : public LiveScreenTest {
protected:
    void SetUp() override {
        // Login, permissions and the canned GET /home reply have to be in place before the home
        // screen is created and loads its data.
        LiveScreenTest::SetUp();
        home = std::make_shared<VYNHomeScreenVC>();
        showInNavigation(home);
        waitFor([&] { return home->tripScoreVC() != nullptr && home->tripScoreVC()->view()->window(); });
        // Added only after the first load has settled, so refreshes counts just what is announced
        // from here on.
        observer = NotificationCenter::defaultCenter().addObserver(
            VYNHomeScreenVC::homeScreenRefresh, nullptr, nullptr,
            [this](const Notification&) { ++refreshes; });
    }
    void TearDown() override {
        // The handler captures the fixture and changes its counter, so it must not outlive the
        // test.
        NotificationCenter::defaultCenter().removeObserver(observer);
        LiveScreenTest::TearDown();
    }

    // Taps "Remove The Trip" under the last trip's alerts, as the driver does.
    std::shared_ptr<RemoveTripTypeView> openSheet() {
        const auto row = findIn<LiveTripStatusTVC>(home->tripScoreVC()->tableView());
        EXPECT_NE(row, nullptr);
        UserEvents::tap(*row->removeTripView()->button());
        // Gives the sheet time to be presented before it is looked up.
        advance(1);
        const auto sheet = home->tripScoreVC()->presentedViewController();
        EXPECT_NE(sheet, nullptr);
        return sheet ? findIn<RemoveTripTypeView>(sheet->view()) : nullptr;
    }

    // Looks the cell up afresh on each call, which matters after a reload, when earlier cells may
    // no longer be the ones shown. Gives null if the row has no cell of this type.
    static std::shared_ptr<RemoveTripTypeCell> reasonCell(RemoveTripTypeView& sheet, int row) {
        return std::dynamic_pointer_cast<RemoveTripTypeCell>(
            sheet.tableView()->cellForRow(IndexPath(row, 0)));
    }

    // Null while nothing is presented or while the reasons sheet is still up, since that holds no
    // status view. This makes it usable as the condition to wait for.
    std::shared_ptr<VYNEditStatusView> result() const {
        const auto shown = home->tripScoreVC()->presentedViewController();
        return shown ? findIn<VYNEditStatusView>(shown->view()) : nullptr;
    }

    // Counts DELETE requests to whatever path, so a removal sent to the wrong trip is counted too.
    // The log was cleared in SetUp, before the home screen loaded.
    std::size_t removals() const {
        std::size_t count = 0;
        for (const auto& request : liveServer().requests()) {
            count += request.method == "DELETE" ? 1 : 0;
        }
        return count;
    }

    std::shared_ptr<VYNHomeScreenVC> home;
    std::shared_ptr<NSObject> observer;
    int refreshes = 0;
};

TEST_F(RemovalSheetTest, ChoosingAReasonByItsRowOrItsRadioButtonEnablesSaveAndMovesTheChoice) {
    const auto sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    auto& save = *sheet->footerView()->button();
    EXPECT_FALSE(save.isEnabled());
    // A tap on the disabled button must send nothing; the second that follows gives a stray
    // request time to reach the server.
    UserEvents::tap(save);
    advance(1);
    EXPECT_EQ(removals(), 0U);

    UserEvents::tap(*reasonCell(*sheet, busRow)->radioButton());
    EXPECT_TRUE(save.isEnabled());
    EXPECT_EQ(sheet->viewModel()->removalListSelectedIndex, busRow);
    EXPECT_TRUE(reasonCell(*sheet, busRow)->radioButton()->isSelected());

    ASSERT_TRUE(UserEvents::selectRow(*sheet->tableView(), IndexPath(metroRow, 0)));
    EXPECT_EQ(sheet->viewModel()->removalListSelectedIndex, metroRow);
    EXPECT_FALSE(reasonCell(*sheet, busRow)->radioButton()->isSelected());
    EXPECT_TRUE(reasonCell(*sheet, metroRow)->radioButton()->isSelected());
    const auto image = snapshotNamed("removal-sheet");
    const auto button = save.convert(save.bounds(), nullptr);
    // Samples the button 8 points inside its left edge at half height, in window coordinates, to
    // read its background colour away from the middle.
    EXPECT_TRUE(near(image, {button.origin.x + 8, button.origin.y + button.size.height / 2},
                     ZButtonBackgroundColor::accent()));

    // Rows are made anew when shown again; the chosen one still shows its radio button selected.
    sheet->tableView()->reloadData();
    // Forces the layout now, so that the lookups below find the cells made after the reload.
    sheet->tableView()->layoutIfNeeded();
    EXPECT_TRUE(reasonCell(*sheet, metroRow)->radioButton()->isSelected());
    EXPECT_FALSE(reasonCell(*sheet, busRow)->radioButton()->isSelected());
}

// Every reason tile sits inside its 56-point row, clear of the rows above and below.
TEST_F(RemovalSheetTest, EachReasonTileFitsInsideItsRow) {
    const auto sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    for (int row = 0; row < 7; ++row) {
        SCOPED_TRACE(row);
        const auto cell = reasonCell(*sheet, row);
        ASSERT_NE(cell, nullptr);
        // Without an image the frame checks would say nothing about what the driver sees.
        ASSERT_NE(cell->icon()->image(), nullptr);
        const auto tile = cell->icon()->frame();
        EXPECT_EQ(cell->bounds().size.height, 56);
        EXPECT_GE(tile.minY(), 0);
        // A tile starting at 10 and 50 points high would end at 60 and fail here, as it would
        // reach into the next row.
        EXPECT_LE(tile.maxY(), 56);
        EXPECT_EQ(tile.minX(), 16);
    }
}

TEST_F(RemovalSheetTest, ASuccessfulRemovalSendsTheReasonClosesTheSheetAndRefreshesTheHomeScreen) {
    liveServer().on("DELETE", lastTripPath, LoopbackReply::json(R"({"status":200,"msg":"Removed"})"));
    const auto sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(UserEvents::selectRow(*sheet->tableView(), IndexPath(metroRow, 0)));
    UserEvents::tap(*sheet->footerView()->button());
    EXPECT_EQ(refreshes, 0) << "nothing is announced before the server agreed";
    waitFor([&] { return result() != nullptr; });

    // Must hold before the loop below, as it guarantees that removal is filled when it is
    // dereferenced.
    ASSERT_EQ(removals(), 1U);
    std::optional<RecordedRequest> removal;
    for (const auto& request : liveServer().requests()) {
        if (request.method == "DELETE") {
            removal = request;
        }
    }
    EXPECT_EQ(removal->path, lastTripPath);
    EXPECT_THAT(removal->body, testing::HasSubstr(R"("actual_trip_type":"METRO")"));
    // The test still owns the sheet, so it can be asked for its window after it has left the
    // screen.
    EXPECT_EQ(sheet->window(), nullptr) << "the reasons sheet made way for the result";
    EXPECT_EQ(result()->headerLabel()->text(), "Trip successfully updated!");
    EXPECT_EQ(refreshes, 1);
}

TEST_F(RemovalSheetTest, AFailedRemovalShowsTheServersMessageAnnouncesNothingAndAllowsAnotherTry) {
    liveServer().on("DELETE", lastTripPath,
                    LoopbackReply::json(R"({"msg":"Trip is already scored","error_title":"Oops!"})", 400));
    const auto sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(UserEvents::selectRow(*sheet->tableView(), IndexPath(busRow, 0)));
    UserEvents::tap(*sheet->footerView()->button());
    EXPECT_FALSE(sheet->footerView()->button()->isEnabled()) << "disabled while the request runs";
    waitFor([&] { return result() != nullptr; });

    // The header is the app's own text, not the reply's error_title; only the msg field reaches
    // the body label.
    EXPECT_EQ(result()->headerLabel()->text(), "Trip edit Failed!");
    EXPECT_EQ(result()->bodyLabel()->text(), "Trip is already scored");
    EXPECT_EQ(refreshes, 0);
    // Saving was disabled for the request, so a failure has to enable it again or the driver could
    // not retry.
    EXPECT_TRUE(sheet->footerView()->button()->isEnabled());
}

TEST_F(RemovalSheetTest, ADoubleTapOnSaveSendsOneRemoval) {
    liveServer().on("DELETE", lastTripPath, LoopbackReply::json(R"({"status":200})"));
    const auto sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(UserEvents::selectRow(*sheet->tableView(), IndexPath(metroRow, 0)));
    UserEvents::tap(*sheet->footerView()->button());
    // The main loop is not run by the test between the two taps, so the second one comes while the
    // first request is still pending. The settling time in waitFor then leaves room for a second
    // request to show up in the count.
    UserEvents::tap(*sheet->footerView()->button());
    waitFor([&] { return result() != nullptr; });
    EXPECT_EQ(removals(), 1U);
    EXPECT_EQ(refreshes, 1);
}

}  // namespace
}  // namespace vyn::test
