// What the trip-score tab derives from the home reply: its rows, score texts, bands and alert images.

#include <gmock/gmock.h>

#include "HomeReplies.hpp"
#include "Live/TripScore/VYNTripScoreVM.hpp"
#include "Live/VYNHomeScreenVM.hpp"
#include "UIKit/Color/ZBackgroundColor.hpp"
#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/Helper/ImageConfig.hpp"
#include "app/UIKit/Screens/ScreenTest.hpp"
#include "vyncore/VynCoreKLPTripData.hpp"

namespace vyn::test {
namespace {

using Cells = std::vector<TripScoreCellType>;
using enum TripScoreCellType;

// Builds the view model from a trip-score block given as raw JSON, passing the trip separately and
// only when the block carries trip info; otherwise the model gets a null trip. The reasons come
// from a fresh home view model. The rows depend on two inputs, the block and the app-wide
// permissions, so tests set the permissions before building the model. A later permission change
// is picked up through refreshCellTypes. The tests cover rows, score texts, bands, alert images
// and the permission row.
std::shared_ptr<VYNTripScoreVM> tripScoreModelFor(const std::string& tripScoreJson) {
    const auto reply = homeReply(R"({"trip_score":)" + tripScoreJson + "}");
    const auto tripScore = reply ? reply->tripScore() : nullptr;
    const auto trip = tripScore && tripScore->tripInfo()
                          ? std::make_shared<VynCoreKLPTripData>(*tripScore->tripInfo())
                          : nullptr;
    return std::make_shared<VYNTripScoreVM>(tripScore, trip, VYNHomeScreenVM().reasons());
}

struct RowsCase {
    const char* name;
    std::string tripScore;
    // Compared as a whole, so the order of the rows counts as well as their presence.
    Cells cells;
    bool empty;
    // Reads "0" without a block too, so only the empty flag tells a missing score from a score of
    // zero.
    std::string scoreText;
};

class TripScoreRowsTest : public testing::TestWithParam<RowsCase> {
protected:
    // With a permission missing, a userAlert row would join the list and upset the expected cells.
    void SetUp() override { grantPermissions(); }
};

TEST_P(TripScoreRowsTest, RowsFollowWhatTheReplyCarries) {
    const auto& row = GetParam();
    const auto viewModel = tripScoreModelFor(row.tripScore);
    EXPECT_EQ(viewModel->cellTypes(), row.cells);
    EXPECT_EQ(viewModel->showEmptyView(), row.empty);
    EXPECT_EQ(viewModel->scoreText(), row.scoreText);
}

// A rank_scale brings the tripScore row and carousel_texts the carousel row. The lastTrip and
// tripStatus rows come as a pair and need both trip_info and trip_alerts_overview. Lists count by
// being present, even when empty. A block that yields no rows still does not show the empty view;
// only the missing block does.
INSTANTIATE_TEST_SUITE_P(
    Replies, TripScoreRowsTest,
    testing::Values(
        RowsCase{"NoBlock", "null", {}, true, "0"},
        RowsCase{"ZeroScoreIsAScore", R"({"score":0,"rank_scale":[]})", {tripScore}, false, "0"},
        RowsCase{"ScoreWithoutScale", R"({"score":55,"carousel_texts":["a"]})", {carousel}, false, "55"},
        RowsCase{
            "EmptyListsStillCount",
            R"({"score":10,"rank_scale":[],"carousel_texts":[],"trip_alerts_overview":[],"trip_info":{"id":"t"}})",
            {tripScore, carousel, lastTrip, tripStatus},
            false,
            "10"},
        RowsCase{"TripWithoutAlertsOverview", R"({"score":10,"trip_info":{"id":"t"}})", {}, false, "10"},
        RowsCase{"AlertsWithoutTrip", R"({"score":10,"trip_alerts_overview":[]})", {}, false, "10"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TripScoreViewModelTest, CannedReplyGivesEveryDataRowAndItsValues) {
    grantPermissions();
    const auto reply = homeReply(cannedHomeReply());
    ASSERT_NE(reply, nullptr);
    const auto block = reply->tripScore();
    // Relies on the canned reply carrying a trip-score block with trip info, as both are
    // dereferenced here.
    const auto canned = std::make_shared<VYNTripScoreVM>(
        block, std::make_shared<VynCoreKLPTripData>(*block->tripInfo()), VYNHomeScreenVM().reasons());

    EXPECT_EQ(canned->cellTypes(), (Cells{tripScore, carousel, lastTrip, tripStatus}));
    EXPECT_EQ(canned->score(), 78);
    EXPECT_EQ(canned->numberOfCarouselTexts(), 3);
    EXPECT_EQ(canned->numberOfEvents(), 2);
    // Only the ending is checked, so the count in the canned reply is free to change.
    EXPECT_THAT(canned->eventSubTitle(IndexPath(0, 0)), testing::EndsWith(" Alerts"));
    const auto bands = canned->barData();
    ASSERT_EQ(bands.size(), 3U);
    // Neighbouring bands share a bound, so three bands give four points: 0 to 20, 20 to 80 and 80
    // to 100.
    EXPECT_EQ(BarViewData::intervalPoints(bands), (std::vector<std::string>{"0", "20", "80", "100"}));
    EXPECT_EQ(bands[0].color, ZLabelColor::error());
    EXPECT_EQ(bands[1].color, ZLabelColor::sunriseYellow());
    EXPECT_EQ(bands[2].color, ZLabelColor::accent());
    EXPECT_FALSE(canned->startText().empty());
    EXPECT_EQ(tripStatusText(canned->tripStatus()), "LAST TRIP");
}

TEST(TripScoreViewModelTest, BandWithoutCategoryOrBoundsIsPrimaryAndZero) {
    grantPermissions();
    // The first band lacks its lower bound and category, the second its upper bound.
    const auto bands =
        tripScoreModelFor(R"({"score":1,"rank_scale":[{"high":40},{"low":40,"category":"MAYBE"}]})")
            ->barData();
    ASSERT_EQ(bands.size(), 2U);
    EXPECT_EQ(bands[0].lowerCap, 0);
    EXPECT_EQ(bands[0].color, ZBackgroundColor::primary());
    EXPECT_EQ(bands[1].upperCap, 0);
    // The interval is the upper cap minus the lower one and is not clamped: with the missing upper
    // cap read as 0, 0 - 40 gives -40.
    EXPECT_EQ(bands[1].interval(), -40);
}

// The images come from the resource bundle: without it every image would be missing and compare equal.
class TripScoreImagesTest : public ScreenTest {};

TEST_F(TripScoreImagesTest, AlertNameDecidesTheImageBeforeItsType) {
    ASSERT_TRUE(imageFile(ImageConfig::brakesPrimary())) << "the resource bundle is in place";
    grantPermissions();
    // The first alert's name and type disagree, and the name wins. The second has a name without
    // an image of its own, so its type decides. The third has neither a known name nor a type and
    // gets no image.
    const auto viewModel = tripScoreModelFor(R"({"score":1,"trip_alerts_overview":[
        {"name":"Hard Braking","alert_type":"OVER_SPEEDING","count":4},
        {"name":"Swerving","alert_type":"OVER_SPEEDING"},
        {"name":"Something"}]})");
    EXPECT_EQ(imageFile(viewModel->eventImage(IndexPath(0, 0))), imageFile(ImageConfig::brakesPrimary()));
    EXPECT_EQ(imageFile(viewModel->eventImage(IndexPath(1, 0))), imageFile(ImageConfig::speedLimitInverse()));
    EXPECT_EQ(viewModel->eventImage(IndexPath(2, 0)), nullptr);
    EXPECT_EQ(viewModel->eventSubTitle(IndexPath(0, 0)), "4 Alerts");
    // An alert without a count reads as zero.
    EXPECT_EQ(viewModel->eventSubTitle(IndexPath(1, 0)), "0 Alerts");
}

// One pair of system permissions and the single alert the driver should see for it.
struct PermissionCase {
    const char* name;
    CLAuthorizationStatus location;
    CMAuthorizationStatus motion;
    UserAlertType expected;
};

class PermissionRowTest : public testing::TestWithParam<PermissionCase> {};

TEST_P(PermissionRowTest, LocationIsAskedBeforeMotion) {
    const auto& row = GetParam();
    setPermissions(row.location, row.motion);
    // Without a block there are no data rows, so the list holds the permission row or nothing.
    const auto viewModel = tripScoreModelFor("null");
    EXPECT_EQ(viewModel->userAlertStatus(), row.expected);
    const bool hasRow = row.expected != UserAlertType::none;
    EXPECT_EQ(viewModel->cellTypes(), hasRow ? Cells{userAlert} : Cells{});
}

// Location must be granted as always; access while in use still raises the alert. When both
// permissions are lacking, as in the second case, only location is reported, and motion gets its
// turn once location is settled.
INSTANTIATE_TEST_SUITE_P(
    Permissions, PermissionRowTest,
    testing::Values(PermissionCase{"WhenInUseOnly", CLAuthorizationStatus::authorizedWhenInUse,
                                   CMAuthorizationStatus::authorized,
                                   UserAlertType::locationPermissionDenied},
                    PermissionCase{"NotDeterminedBeatsMotion", CLAuthorizationStatus::notDetermined,
                                   CMAuthorizationStatus::denied, UserAlertType::locationPermissionDenied},
                    PermissionCase{"MotionNotDetermined", CLAuthorizationStatus::authorizedAlways,
                                   CMAuthorizationStatus::notDetermined,
                                   UserAlertType::activityPermissionDenied},
                    PermissionCase{"AllGranted", CLAuthorizationStatus::authorizedAlways,
                                   CMAuthorizationStatus::authorized, UserAlertType::none}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TripScoreViewModelTest, GrantingInSettingsRemovesThePermissionRowOnRefresh) {
    setPermissions(CLAuthorizationStatus::authorizedWhenInUse, CMAuthorizationStatus::authorized);
    const auto viewModel = tripScoreModelFor("null");
    ASSERT_EQ(viewModel->cellTypes(), Cells{userAlert});
    grantPermissions();
    // The same model is kept and told to work out its rows again, as its block has not changed.
    viewModel->refreshCellTypes();
    EXPECT_EQ(viewModel->cellTypes(), Cells{});
}

}  // namespace
}  // namespace vyn::test
