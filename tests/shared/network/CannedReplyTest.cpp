/*
 * Decodes the canned replies of mock mode into their value types and pins the details that callers
 * can see. The helper answer() asks VYNMock for one endpoint and returns the value and error as a
 * pair, which is possible because the callback runs before the call returns. An endpoint with a
 * canned text gives a value and no error, and one without gives the default error and no value.
 */
#include <gmock/gmock.h>

#include "home/vo/VYNHomeVO.hpp"
#include "login/VYNLoginVO.hpp"
#include "network/mock/VYNMock.hpp"
#include "network/mock/VYNMockData.hpp"
#include "network/response/VYNBaseResponse.hpp"
#include "settings/VYNSettingsVO.hpp"
#include "trip/VYNTripListVO.hpp"
#include "trip/alerts/VYNTripAlertVO.hpp"

namespace vyn {
namespace {

template <typename T>
std::pair<std::optional<T>, std::optional<VYNError>> answer(VYNEndPoint endPoint) {
    std::pair<std::optional<T>, std::optional<VYNError>> result;
    int calls = 0;
    // The callback writes to locals by reference, which holds only as long as it runs within this
    // call.
    VYNMock::readFromJSON<T>(VYNMockType(endPoint),
                             [&](std::optional<T> value, std::optional<VYNError> error) {
                                 ++calls;
                                 result = {std::move(value), std::move(error)};
                             });
    // Catches both a callback that never came and one that came twice.
    EXPECT_EQ(calls, 1);  // before readFromJSON returned
    return result;
}

TEST(CannedReplyTest, HomeHasTheLastTripAndTheLifetimeScore) {
    const auto [home, error] = answer<VYNHomeVO>(VYNEndPoint::HOME);
    ASSERT_TRUE(home);
    EXPECT_FALSE(error);
    const auto& trip = *home->tripScore;
    EXPECT_EQ(trip.score, 78);
    // The category is read from the text and not worked out from the scale: 78 lies in the band
    // from 20 to 80, which is AVERAGE, yet the trip is GOOD.
    EXPECT_EQ(trip.category, VYNScoreCategoryType::GOOD);
    ASSERT_TRUE(trip.rankScale);
    EXPECT_EQ(*trip.rankScale, (std::vector<VYNTripRankScaleVO>{{0, 20, VYNScoreCategoryType::BAD},
                                                                {20, 80, VYNScoreCategoryType::AVERAGE},
                                                                {80, 100, VYNScoreCategoryType::GOOD}}));
    EXPECT_FALSE(trip.status);
    // Accepts an absent value as well as false, since both mean that no button is shown.
    EXPECT_EQ(trip.showStopTripButton.value_or(false), false);
    EXPECT_EQ(trip.tripInfo->driverScore, "91");
    EXPECT_FALSE(trip.tripInfo->category);
    EXPECT_EQ(trip.alerts->at(1).count, 3);
    EXPECT_EQ(home->lifetimeScore->score, 67);
    // The trailing blank belongs to the canned text, so decoding must not trim it.
    EXPECT_EQ(home->lifetimeScore->performanceTips->at(2).title, "Brake slowly and gently jkkjnjk ");
    EXPECT_EQ(home->lifetimeScore->performanceTips->at(0).alertType, VYNTripAlertType::DRIVESAFELY);
}

TEST(CannedReplyTest, TheTripListHoldsNoTripsAndItsFirstIdIsTheHomeTrip) {
    const auto [list, error] = answer<VYNTripListVO>(VYNEndPoint::TRIPS);
    ASSERT_TRUE(list);
    EXPECT_FALSE(error);
    // The list is absent, which is not the same as present and empty.
    EXPECT_FALSE(list->list);
    const auto home = answer<VYNHomeVO>(VYNEndPoint::HOME).first;
    // With no decoded trips to look at, the id is searched for in the raw text, which ties the two
    // canned replies together.
    EXPECT_NE(VYNMockData().tripListJson.find(*home->tripScore->tripInfo->id), std::string::npos);
}

TEST(CannedReplyTest, TripAlertsHoldSixAlertsAndThreeTypes) {
    const auto [alerts, error] = answer<VYNTripAlertVO>(VYNEndPoint::TRIPALERTS);
    ASSERT_TRUE(alerts);
    EXPECT_FALSE(error);
    // The 6 in the header is plain text and has to agree with the number of alerts checked next.
    EXPECT_EQ(alerts->navHeader, "All Alerts (6)");
    ASSERT_EQ(alerts->alerts->size(), 6U);
    ASSERT_EQ(alerts->alertTypes->size(), 3U);
    EXPECT_EQ(alerts->alertTypes->at(0).type, VYNTripAlertType::RAPIDACC);
    EXPECT_EQ(alerts->alertTypes->at(0).isDefault, false);
    const auto& braking = alerts->alerts->at(3);
    EXPECT_FALSE(braking.subTitle);
    EXPECT_EQ(braking.severity, VYNTripAlertSeverity::HIGH);
    EXPECT_TRUE(alerts->alerts->at(4).rangeRoute);
    // Holds for all six alerts: no start time, and a position that must be present because it is
    // dereferenced without a check.
    for (const auto& alert : *alerts->alerts) {
        EXPECT_FALSE(alert.startTime);
        EXPECT_GE(*alert.lat, 12.934217);
        EXPECT_LE(*alert.lon, 77.694984);
    }
}

TEST(CannedReplyTest, SettingsHoldThreeVehicleTypesAndNoPlaces) {
    const auto [settings, error] = answer<VYNSettingsVO>(VYNEndPoint::GET_SETTINGS);
    ASSERT_TRUE(settings);
    EXPECT_FALSE(error);
    EXPECT_EQ(settings->userVehicleType, VYNVehicleType::HATCHBACK);
    EXPECT_EQ(settings->userVehicleBrandAndMake, "Mahindra Thar");
    // Compares the whole list, so the order and the titles count as well as the types.
    EXPECT_EQ(*settings->vehicleTypes,
              (std::vector<VYNVehicleTypeVO>{{"Hatchback", VYNVehicleType::HATCHBACK},
                                             {"Sedan", VYNVehicleType::SEDAN},
                                             {"SUV", VYNVehicleType::SUV}}));
    EXPECT_FALSE(settings->userGeoFences);
}

TEST(CannedReplyTest, TheMerchantValidationLogsInAVerifiedUserWithAnObviouslyFakeToken) {
    const auto [login, error] = answer<VYNLoginVO>(VYNEndPoint::VALIDATE_MERCHANT_USER_TOKEN);
    ASSERT_TRUE(login);
    EXPECT_FALSE(error);
    EXPECT_EQ(login->status, 1);
    const auto& user = *login->user;
    EXPECT_EQ(user.phoneVerified, true);
    EXPECT_EQ(user.phone->prefix, "+91");
    // 36 characters is the length of a UUID written with its hyphens.
    EXPECT_EQ(user.userId->size(), 36U);
    EXPECT_FALSE(user.email);
    ASSERT_TRUE(user.authToken);
    EXPECT_THAT(*user.authToken, ::testing::StartsWith("FAKE-"));
    // Two dots split the token into three parts, the shape of a JWT.
    EXPECT_EQ(std::count(user.authToken->begin(), user.authToken->end(), '.'), 2);
}

TEST(CannedReplyTest, EndpointsWithoutACannedTextAnswerTheDefaultError) {
    // Each of these must answer with an error and not stay silent, or a caller in mock mode would
    // wait for ever.
    for (auto endPoint : {VYNEndPoint::UPLOAD_TRIP_DATA, VYNEndPoint::REMOVE_TRIP, VYNEndPoint::LOGIN}) {
        const auto [value, error] = answer<VYNBaseResponse>(endPoint);
        EXPECT_FALSE(value);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->title, "Oops!");
    }
}

TEST(CannedReplyTest, ChangingAMockDataObjectChangesNothingMockModeAnswers) {
    VYNMockData data;
    // If mock mode read from this object, the trip "x" would appear in the list. It stays absent,
    // so the change is confined to the local object.
    data.tripListJson = R"({"data":[{"id":"x"}]})";
    EXPECT_FALSE(answer<VYNTripListVO>(VYNEndPoint::TRIPS).first->list);
}

}  // namespace
}  // namespace vyn
