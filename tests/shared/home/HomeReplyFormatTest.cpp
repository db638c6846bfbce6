/*
 * Pins down how the JSON text of a home reply turns into value objects and back. Reply texts go
 * through `read`, which only decodes, or through `face`, which also wraps the record in the
 * exported type, so tests about acceptance use the first and tests about values the second. The
 * tests on writing and comparing mostly build their objects directly and look at the encoded text,
 * the hash or the printed form. The tests share no mutable state, so they can run in any order.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "ModuleValues.hpp"
#include "home/vo/VYNHomeVO.hpp"
#include "vyncore/VynCoreVYNAlertOverviewVO.hpp"
#include "vyncore/VynCoreVYNHomeVO.hpp"
#include "vyncore/VynCoreVYNScoreCategoryType.hpp"
#include "vyncore/VynCoreVYNTripRankScaleVO.hpp"
#include "vyncore/VynCoreVYNTripScoreVO.hpp"

namespace vyn {
namespace {

// Drops the decoder's error: a caller learns only whether the text was accepted, as an empty
// optional stands for every refusal.
std::optional<VYNHomeVO> read(std::string_view text) {
    auto result = json().decode<VYNHomeVO>(text);
    return result ? std::optional<VYNHomeVO>(std::move(result).value()) : std::nullopt;
}

// The reply as the app layer sees it.
std::shared_ptr<VynCoreVYNHomeVO> face(std::string_view text) {
    // The record moves into a shared const object that the wrapper is built on. A text that does
    // not decode gives a null pointer, which callers must test before they read from it.
    auto reply = read(text);
    return reply ? std::make_shared<VynCoreVYNHomeVO>(std::make_shared<const VYNHomeVO>(std::move(*reply)))
                 : nullptr;
}

// One row of the table below. `check` runs only after `text` has decoded, so it gets a usable
// reply, and `what` names the row in a failure message.
struct ReadCase {
    const char* what;
    const char* text;
    std::function<void(const VynCoreVYNHomeVO&)> check;
};

TEST(HomeReplyFormatTest, TheReaderToleratesWhatTheServerWrites) {
    const auto good = VynCoreVYNScoreCategoryType::good();
    const std::vector<ReadCase> cases = {
        {"empty reply", "{}",
         [](const auto& home) {
             // A block missing from the reply reads as no block, not as a block with empty fields.
             EXPECT_FALSE(home.tripScore());
             EXPECT_FALSE(home.lifetimeScore());
         }},
        {"empty score block", R"({"trip_score":{}})",
         [](const auto& home) {
             // An empty object, by contrast, does make the block exist. Its fields are then absent
             // one by one, except the flag, which falls back to false.
             const auto score = home.tripScore();
             ASSERT_TRUE(score);
             EXPECT_FALSE(score->score());
             EXPECT_FALSE(score->tripInfo());
             EXPECT_FALSE(score->rankScale());
             EXPECT_FALSE(score->alerts());
             EXPECT_FALSE(score->showStopTripButton());
         }},
        {"unquoted keys and texts",
         R"({lifetime_score:{title:Weekly,kms:50000,trips:4,score_subtitle:true}})",
         [](const auto& home) {
             // Bare words are accepted as keys and as texts. A text field also takes a bare number
             // or boolean letter by letter, so 50000 arrives as "50000" and true as "true".
             const auto lifetime = home.lifetimeScore();
             ASSERT_TRUE(lifetime);
             EXPECT_EQ(lifetime->title(), "Weekly");
             EXPECT_EQ(lifetime->kms(), "50000");
             EXPECT_EQ(lifetime->trips(), "4");
             EXPECT_EQ(lifetime->scoreSubtitle(), "true");
         }},
        {"quoted numbers", R"({"trip_score":{"score":"78"},"lifetime_score":{"week_score":"-3"}})",
         [](const auto& home) {
             // The other direction: a number field accepts a quoted whole number, sign included.
             EXPECT_EQ(home.tripScore()->score(), 78);
             EXPECT_EQ(home.lifetimeScore()->weekScore(), -3);
         }},
        {"boolean in upper case, quoted", R"({"trip_score":{"show_stop_trip_button":"TRUE"}})",
         [](const auto& home) { EXPECT_TRUE(home.tripScore()->showStopTripButton()); }},
        {"boolean in mixed case, bare", R"({"trip_score":{"show_stop_trip_button":tRuE}})",
         [](const auto& home) { EXPECT_TRUE(home.tripScore()->showStopTripButton()); }},
        {"categories that name no entry", R"({"trip_score":{"category":"good","rank_scale":[
             {"category":"EXCELLENT"},{"category":5},{"category":"UNKNOWN"},{"category":GOOD}]}})",
         [good](const auto& home) {
             // Names match by exact case, so "good" finds no entry while a bare GOOD does. A
             // category without a match is only left absent: its band stays in the list, which
             // keeps all four positions. UNKNOWN is an entry in its own right, not what unmatched
             // names turn into.
             const auto score = home.tripScore();
             EXPECT_FALSE(score->category());
             const auto bands = *score->rankScale();
             ASSERT_EQ(bands.size(), 4U);
             EXPECT_FALSE(bands[0]->category());
             EXPECT_FALSE(bands[1]->category());
             EXPECT_EQ(bands[2]->category(), VynCoreVYNScoreCategoryType::unknown());
             EXPECT_EQ(bands[3]->category(), good);
         }},
        {"alert types by wire value only", R"({"trip_score":{"trip_alerts_overview":[
             {"alert_type":"HARD_BRAKING"},{"alert_type":"HARDBRAKING"}]}})",
         [](const auto& home) {
             // The text with the underscore finds the entry; the one without it reads as absent
             // and does not fail the reply.
             const auto alerts = *home.tripScore()->alerts();
             EXPECT_EQ(alerts[0]->alertType(), VynCoreVYNTripAlertType::hardbraking());
             EXPECT_FALSE(alerts[1]->alertType());
         }},
        {"nulls", R"({"trip_score":{"score":null,"rank_scale":null,"show_stop_trip_button":null,
             "trip_alerts_overview":[{"count":null},{}]},"lifetime_score":null})",
         [](const auto& home) {
             // Null counts as absent for optional fields, lists and whole blocks. The count has no
             // absent state, so both a null and a missing count read as 0.
             const auto score = home.tripScore();
             EXPECT_FALSE(score->score());
             EXPECT_FALSE(score->rankScale());
             EXPECT_FALSE(score->showStopTripButton());
             EXPECT_EQ(score->alerts()->at(0)->count(), 0);
             EXPECT_EQ(score->alerts()->at(1)->count(), 0);
             EXPECT_FALSE(home.lifetimeScore());
         }},
        {"a later null keeps what an earlier value set",
         R"({"trip_score":{"show_stop_trip_button":true,"show_stop_trip_button":null,
             "trip_alerts_overview":[{"count":3,"count":null},{"count":null,"count":2}]}})",
         [](const auto& home) {
             // Keys may repeat, and a null is skipped instead of resetting the field: 3 then null
             // stays 3, while null then 2 becomes 2.
             const auto score = home.tripScore();
             EXPECT_TRUE(score->showStopTripButton());
             EXPECT_EQ(score->alerts()->at(0)->count(), 3);
             EXPECT_EQ(score->alerts()->at(1)->count(), 2);
         }},
        {"a bare null in the hint texts reads as a text",
         R"({"trip_score":{"carousel_texts":["Brake early",null,"null"]}})",
         [](const auto& home) {
             // List items differ from fields here: a bare null is taken as an unquoted word, so it
             // cannot be told from the quoted "null" after it.
             EXPECT_THAT(home.tripScore()->carouselTexts(),
                         ::testing::Optional(::testing::ElementsAre("Brake early", "null", "null")));
         }},
        {"empty lists stay lists", R"({"trip_score":{"rank_scale":[],"carousel_texts":[]}})",
         [](const auto& home) {
             // Callers can tell "sent but empty" from "not sent": the optional holds a list with
             // no items.
             EXPECT_THAT(home.tripScore()->rankScale(), ::testing::Optional(::testing::IsEmpty()));
             EXPECT_THAT(home.tripScore()->carouselTexts(), ::testing::Optional(::testing::IsEmpty()));
         }},
        {"keys no type knows, at any depth", R"({"extra":{"a":[[{"b":{}}]]},"trip_score":{"score":1,
             "trip_info":{"id":"t","more":[1,{"x":[]}]},"rank_scale":[{"low":0,"note":{"n":[null]}}]}})",
         [](const auto& home) {
             // Unknown keys are skipped together with everything nested in them. They stand before
             // known keys here, so the values checked below also prove that reading resumes at the
             // right place.
             const auto score = home.tripScore();
             EXPECT_EQ(score->score(), 1);
             EXPECT_EQ(score->tripInfo()->id(), "t");
             EXPECT_EQ(score->rankScale()->at(0)->low(), 0);
         }},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.what);
        const auto home = face(item.text);
        // A null reply ends the whole test, so the rows after it are not tried. An ASSERT inside a
        // `check`, however, leaves only that check and the loop goes on.
        ASSERT_TRUE(home);
        item.check(*home);
    }
}

TEST(HomeReplyFormatTest, AValueOfTheWrongKindFailsTheWholeRead) {
    // Whole-number fields go by notation, not by value: 78.0 and 7e1 are refused although both are
    // whole. 3000000000 is above 2147483647, the largest signed 32-bit number, and is refused
    // instead of wrapped. The last rows cover a trailing comma, a second document after the first,
    // and top-level texts that are not an object.
    for (const char* text : {
             R"({"trip_score":{"score":78.5}})",
             R"({"trip_score":{"score":78.0}})",
             R"({"trip_score":{"score":"78.0"}})",
             R"({"trip_score":{"score":7e1}})",
             R"({"trip_score":{"trip_alerts_overview":[{"count":2E0}]}})",
             R"({"lifetime_score":{"week_score":-1.0}})",
             R"({"trip_score":{"score":3000000000}})",
             R"({"trip_score":{"show_stop_trip_button":"yes"}})",
             R"({"trip_score":{"rank_scale":[null]}})",
             R"({"trip_score":{"rank_scale":{}}})",
             R"({"trip_score":{"category":{}}})",
             R"({"trip_score":{"status":["DONE"]}})",
             R"({"lifetime_score":{"performance_tips":[1]}})",
             R"({"trip_score":{"score":1,}})",
             R"({"trip_score":{}} {})",
             "null",
             "[]",
             "",
         }) {
        // One bad value, even deep inside a list, leaves no reply at all; there is no partly
        // filled result.
        EXPECT_FALSE(read(text)) << text;
    }
}

TEST(HomeReplyFormatTest, WritingLeavesOutWhatHoldsItsDefault) {
    VYNTripScoreVO scored;
    scored.score = 78;
    EXPECT_EQ(json().encode(scored).value(), R"({"score":78})");
    // The flag is set before the status but written after it: keys follow the record's own order,
    // not the order of assignment.
    scored.showStopTripButton = true;
    scored.status = "DONE";
    EXPECT_EQ(json().encode(scored).value(), R"({"score":78,"status":"DONE","show_stop_trip_button":true})");

    // Made through the exported face: a count of 0 and a false flag are the defaults, not values.
    const VynCoreVYNAlertOverviewVO zero(std::nullopt, "GOOD", 0, nullptr);
    EXPECT_EQ(json().encode(*zero.value()).value(), R"({"category":"GOOD"})");
    const VynCoreVYNTripScoreVO unflagged(78, nullptr, nullptr, std::nullopt, std::nullopt, std::nullopt,
                                          std::nullopt, false);
    EXPECT_EQ(json().encode(*unflagged.value()).value(), R"({"score":78})");
}

TEST(HomeReplyFormatTest, ValueObjectsCompareHashAndPrintByValue) {
    const auto bad = VynCoreVYNScoreCategoryType::bad();
    // Two separate objects with the same contents, so that equality below cannot come from
    // comparing pointers.
    const auto band = std::make_shared<VynCoreVYNTripRankScaleVO>(0, 20, bad);
    const auto same = std::make_shared<VynCoreVYNTripRankScaleVO>(0, 20, bad);
    EXPECT_EQ(band->description(), "VYNTripRankScaleVO(low=0, high=20, category=BAD)");
    EXPECT_EQ(VynCoreVYNTripRankScaleVO(std::nullopt, std::nullopt, nullptr).description(),
              "VYNTripRankScaleVO(low=null, high=null, category=null)");
    EXPECT_TRUE(band->isEqual(same));
    EXPECT_EQ(band->hash(), same->hash());
    // Each field is folded in by multiplying by 31 and adding the next: 0, then 20, then 20 * 31 +
    // 1 = 621. The last 1 equals the ordinal of BAD.
    EXPECT_EQ(band->hash(), static_cast<std::size_t>((0 * 31 + 20) * 31 + 1));
    // Low and high stay the same, so the category alone makes the difference.
    EXPECT_FALSE(band->isEqual(band->doCopyLow(0, 20, VynCoreVYNScoreCategoryType::good())));
    EXPECT_FALSE(
        band->isEqual(std::make_shared<VynCoreVYNAlertOverviewVO>(std::nullopt, std::nullopt, 0, nullptr)));
    EXPECT_FALSE(band->isEqual(nullptr));

    // A hash below zero widens without sign extension.
    const VynCoreVYNTripRankScaleVO negative(-1, std::nullopt, nullptr);
    // Absent fields add 0, so the 32-bit hash is -961. Widened as an unsigned number it is
    // 4294966335, where sign extension would set the upper half of a 64-bit result.
    EXPECT_EQ(negative.hash(), static_cast<std::size_t>(static_cast<std::uint32_t>(-1 * 31 * 31)));

    // Absent and 0, absent and false, are the same value.
    const auto read = face(R"({"trip_score":{"trip_alerts_overview":[{"name":"Braking"}]}})");
    const auto entry = read->tripScore()->alerts()->at(0);
    EXPECT_TRUE(
        entry->isEqual(std::make_shared<VynCoreVYNAlertOverviewVO>("Braking", std::nullopt, 0, nullptr)));
    EXPECT_EQ(entry->description(),
              "VYNAlertOverviewVO(name=Braking, category=null, count=0, alertType=null)");
    // The reply never mentioned the flag, yet it prints as false and not as null.
    EXPECT_THAT(read->tripScore()->description(), ::testing::EndsWith("showStopTripButton=false)"));
}

TEST(HomeReplyFormatTest, ScoreCategoriesAreFourEntriesInDeclarationOrder) {
    const auto all = VynCoreVYNScoreCategoryType::values();
    ASSERT_EQ(all.size(), 4U);
    // The order is part of the contract: ordinals come from it, and the hash expected for a band
    // with BAD relies on that entry being second.
    EXPECT_THAT(all, ::testing::ElementsAre(
                         VynCoreVYNScoreCategoryType::good(), VynCoreVYNScoreCategoryType::bad(),
                         VynCoreVYNScoreCategoryType::average(), VynCoreVYNScoreCategoryType::unknown()));
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i]->ordinal(), static_cast<std::int32_t>(i));
    }
    EXPECT_EQ(VynCoreVYNScoreCategoryType::average()->name(), "AVERAGE");
    const auto serializer = VynCoreVYNScoreCategoryType::companion()->serializer();
    // The serializer takes JSON, so the quotes belong to the input. Inside a reply an unmatched
    // name merely leaves its field absent.
    EXPECT_EQ(serializer->decode(R"("BAD")"), VynCoreVYNScoreCategoryType::bad());
    EXPECT_FALSE(serializer->decode(R"("Bad")"));  // standing alone, a name of no entry does not read
}

}  // namespace
}  // namespace vyn
