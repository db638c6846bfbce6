/*
 * Decodes small JSON texts into the reply value types and checks which deviations a reply
 * survives. Absent fields, unknown names and unmatched enum texts are tolerated, while a number
 * that doesn't fit, a null list element or a list in place of an object fails the whole decode.
 * The tests go through one helper that folds a failed decode into an empty optional, so a false
 * result means the text was refused. Descriptions, ordinals and hashes are compared as exact texts
 * or numbers.
 */
#include <gmock/gmock.h>

#include "ModuleValues.hpp"
#include "home/vo/VYNHomeVO.hpp"
#include "settings/VYNSettingsVO.hpp"
#include "trip/TripRemovalReason.hpp"
#include "trip/VYNTripListVO.hpp"
#include "trip/alerts/VYNTripAlertVO.hpp"

namespace vyn {
namespace {

// The decoder's error is dropped here, so a test can see that a text was refused but not why; that
// is why each refused text below has a single defect.
template <typename T>
std::optional<T> read(std::string_view text) {
    auto result = json().decode<T>(text);
    return result ? std::optional<T>(std::move(result).value()) : std::nullopt;
}

TEST(ReplyTypeTest, HomeRepliesToleratePartsAndFailOnWrongKinds) {
    EXPECT_EQ(read<VYNHomeVO>("{}"), VYNHomeVO{});
    // An empty object gives a score that is present with its fields unset, unlike {}, which leaves
    // the score itself absent.
    const auto empty = read<VYNHomeVO>(R"({"trip_score":{}})");
    ASSERT_TRUE(empty && empty->tripScore);
    EXPECT_EQ(*empty->tripScore, VYNTripScoreVO{});
    EXPECT_EQ(empty->tripScore->showStopTripButton.value_or(false), false);

    // One text carries many oddities at once: unquoted keys, a quoted number, a null count, a
    // category of the wrong kind in an alert and an unknown nested value. None of them may cost
    // the reader the rest.
    const auto parsed = read<VYNHomeVO>(
        R"({trip_score: {score: "78", category: "good", rank_scale: [], carousel_texts: ["a"],
             trip_alerts_overview: [{"name": "x", "count": null, "alert_type": "HARDBRAKING"}, {"category": 5}],
             unknown: {"deep": [[{}]]}},
            lifetime_score: {kms: 50000, score: 1, score: 2}})");
    ASSERT_TRUE(parsed);
    const auto& trip = *parsed->tripScore;
    EXPECT_EQ(trip.score, 78);
    EXPECT_FALSE(trip.category);  // case matters; the trip score is kept
    EXPECT_EQ(trip.rankScale, std::vector<VYNTripRankScaleVO>{});
    EXPECT_EQ(trip.alerts->at(0).count.value_or(0), 0);
    EXPECT_FALSE(trip.alerts->at(0).alertType);
    // The bare number 50000 lands in a text field, so its digits are kept as a string.
    EXPECT_EQ(parsed->lifetimeScore->kms, "50000");
    EXPECT_EQ(parsed->lifetimeScore->score, 2);  // the last occurrence counts

    // 78.5 isn't whole, 3000000000 is above 2147483647, the largest signed 32-bit value, and the
    // third text has a null list element. The last three put a list or null where an object
    // belongs.
    for (const char* bad :
         {R"({"trip_score":{"score":78.5}})", R"({"trip_score":{"score":3000000000}})",
          R"({"trip_score":{"rank_scale":[null]}})", R"({"trip_score":[]})", "null", "[]"}) {
        EXPECT_FALSE(read<VYNHomeVO>(bad)) << bad;
    }
}

TEST(ReplyTypeTest, AbsentAndEmptyListsDifferAndAnyBadTripFailsTheWholeList) {
    const auto absent = read<VYNTripListVO>(R"({"data":null})");
    const auto emptyList = read<VYNTripListVO>(R"({"data":[]})");
    ASSERT_TRUE(absent && emptyList);
    // A caller must be able to tell null data from a list with no trips, so the two may not decode
    // to equal objects.
    EXPECT_NE(*absent, *emptyList);
    EXPECT_FALSE(read<VYNTripListVO>(R"({"data":[{"start_time":"soon"}]})"));
    EXPECT_FALSE(read<VYNTripListVO>(R"({"data":[null]})"));
    const auto trips =
        read<VYNTripListVO>(R"({"data":[{"id":"t","score":"91","category":"Good","status":"DONE"}]})");
    ASSERT_TRUE(trips);
    // Good matches no category entry and reads as null, yet the trip around it survives, and the
    // fields that were not sent show as null too.
    EXPECT_EQ(trips->list->at(0).description(),
              "VYNTripVO(id=t, startTime=null, endTime=null, driverScore=91, category=null, status=DONE, "
              "isScored=null)");
}

TEST(ReplyTypeTest, AlertKindsReadByTheirSerialNamesOnly) {
    // HARD_ACCELERATION is the text on the wire for the entry named RAPIDACC. The second alert
    // sends the entry's own name and a lower-case severity; both read as unset without failing the
    // reply.
    const auto reply = read<VYNTripAlertVO>(
        R"({"alerts":[{"alert_type":"HARD_ACCELERATION","severity":"HIGH"},{"alert_type":"RAPIDACC","severity":"high"}]})");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->alerts->at(0).type, VYNTripAlertType::RAPIDACC);
    EXPECT_EQ(name(VYNTripAlertType::RAPIDACC), "RAPIDACC");
    EXPECT_FALSE(reply->alerts->at(1).type);
    EXPECT_FALSE(reply->alerts->at(1).severity);
    EXPECT_FALSE(read<VYNTripAlertVO>(R"({"alerts":[{"lat":"north"}]})"));
}

TEST(ReplyTypeTest, ValueObjectsHashByTheir31Polynomial) {
    // The two differ only in the last field, false against unset, so equality has to look at
    // whether a value is present.
    const VYNAlertTypeVO withTitle{"", std::nullopt, VYNTripAlertType::OVERSPEEDING, false};
    const VYNAlertTypeVO withoutDefault{"", std::nullopt, VYNTripAlertType::OVERSPEEDING, std::nullopt};
    EXPECT_NE(withTitle, withoutDefault);
    // ((0 * 31 + 0) * 31 + 1) * 31 + 0 for an empty title, no icon, OVERSPEEDING, false.
    EXPECT_EQ(withTitle.hash(), 31);
    // A list hash that starts at 1 and has no elements to fold in stays 1, while an absent list
    // gives 0.
    EXPECT_EQ((VYNTripListVO{std::vector<VYNTripVO>{}}).hash(), 1);
    EXPECT_EQ(VYNTripListVO{}.hash(), 0);
}

TEST(ReplyTypeTest, SettingsPlacesAndRemovalReasonsUseTheirEntryNames) {
    const auto settings = read<VYNSettingsVO>(
        R"({"vehicle_type":"suv","geo_fences":[{"label":"HOME","lat":12.5,"lng":77.25,"address":"A"}]})");
    ASSERT_TRUE(settings);
    EXPECT_FALSE(settings->userVehicleType);
    EXPECT_EQ(settings->userGeoFences->at(0).label, ZAddressType::HOME);
    // 12.5 and 77.25 are exact in binary, so the expected text can't be upset by rounding.
    EXPECT_EQ(settings->userGeoFences->at(0).description(),
              "VYNGeoFence(label=HOME, lat=12.5, lng=77.25, address=A)");
    EXPECT_FALSE(read<VYNSettingsVO>(R"({"geo_fences":[null]})"));
    EXPECT_EQ(values<TripRemovalReason>().size(), 8U);
    // Ordinals count from 0 in declaration order, so an entry inserted or moved ahead of this one
    // changes the 6.
    EXPECT_EQ(ordinal(TripRemovalReason::SOMEONE_ELSE_DRIVING), 6);
    EXPECT_EQ(fromSerialName<TripRemovalReason>("walk_run"), std::nullopt);
}

}  // namespace
}  // namespace vyn
