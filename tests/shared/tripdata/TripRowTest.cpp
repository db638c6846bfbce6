/*
 * Checks how a trip summary becomes a display row and how rows and summaries compare, copy and
 * serialize. A summary's start and end are epoch milliseconds; building a row turns them into text
 * with the current time zone and locale, so both must be pinned before the row is built. The later
 * tests go through the VynCore wrappers, where handles compare by identity and isEqual() by value.
 */
#include <gmock/gmock.h>

#include "foundation/Locale.hpp"
#include "foundation/TimeZone.hpp"
#include "trip/KLPTripData.hpp"
#include "vyncore/VynCoreKLPTripData.hpp"
#include "vyncore/VynCoreVYNTripListVO.hpp"
#include "vyncore/VynCoreVYNTripVO.hpp"

namespace vyn {
namespace {

class TripRowTest : public ::testing::Test {
protected:
    // The pinned zone and locale are static state that outlives the fixture, so they are cleared
    // here or the next test would format with them.
    void TearDown() override {
        TimeZone::setCurrent(std::nullopt);
        Locale::setCurrent(std::nullopt);
    }

    static void pin(const char* zone, const char* locale) {
        TimeZone::setCurrent(TimeZone::make(zone));
        Locale::setCurrent(Locale(locale));
    }
};

TEST_F(TripRowTest, StartAndEndAreFormattedOnTheDeviceWithOngoingInPlaceOfTheEnd) {
    struct Case {
        const char* zone;
        const char* locale;
        std::optional<std::int64_t> start;
        std::optional<std::int64_t> end;
        std::optional<std::string> status;
        std::optional<std::string> header;
        std::optional<std::string> subHeader;
    };
    // 1700000000000 is 22:13:20 in UTC, hence 10:13 PM, and 12:13 AM the next day at +02:00. In
    // the Kolkata case both times fall in minute 03:43 (seconds 20 and 59), as seconds are dropped
    // and not rounded. A start of 0 is a real time, the epoch, and not a missing one. Only the
    // exact status "ONGOING" replaces the end; "Ongoing" leaves the formatted end in place.
    const std::vector<Case> cases = {
        {"UTC", "en_US", 1700000000000, 1700003600000, "DONE", "14 Nov\u201823, 10:13 PM",
         "14 Nov\u201823, 11:13 PM"},
        {"GMT+02:00", "en_US", 1700000000000, std::nullopt, std::nullopt, "15 Nov\u201823, 12:13 AM",
         std::nullopt},
        {"Asia/Kolkata", "en_IN", 1700000000999, 1700000039999, "DONE", "15 Nov\u201823, 03:43 am",
         "15 Nov\u201823, 03:43 am"},
        {"UTC", "en_US", 0, std::nullopt, std::nullopt, "01 Jan\u201870, 12:00 AM", std::nullopt},
        {"UTC", "en_US", 0, 1700003600000, "ONGOING", "01 Jan\u201870, 12:00 AM", "ONGOING"},
        {"UTC", "en_US", std::nullopt, std::nullopt, "ONGOING", std::nullopt, "ONGOING"},
        {"UTC", "en_US", std::nullopt, 1700003600000, "Ongoing", std::nullopt, "14 Nov\u201823, 11:13 PM"},
        {"UTC", "en_US", std::nullopt, std::nullopt, "DONE", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        pin(c.zone, c.locale);
        const VYNTripVO trip{"t", c.start, c.end, "80", VYNScoreCategoryType::AVERAGE, c.status, false};
        const KLPTripData row(trip);
        EXPECT_EQ(row.header, c.header) << c.zone << " " << c.locale;
        EXPECT_EQ(row.subHeader, c.subHeader) << c.zone << " " << c.locale;
        EXPECT_EQ(row.id, "t");
        EXPECT_EQ(row.driverScore, "80");
        EXPECT_EQ(row.category, VYNScoreCategoryType::AVERAGE);
        EXPECT_EQ(row.isScored, false);
    }
}

TEST_F(TripRowTest, ASummaryWithoutFieldsGivesARowWithoutFields) {
    EXPECT_EQ(KLPTripData(VYNTripVO{}), KLPTripData());
}

TEST_F(TripRowTest, RowsAreEqualByValueUntilASetterChangesOne) {
    pin("UTC", "en_US");
    const auto trip = std::make_shared<VynCoreVYNTripVO>(
        "t", 1700000000000, std::nullopt, "91", VynCoreVYNScoreCategoryType::bad(), std::nullopt, true);
    const auto one = std::make_shared<VynCoreKLPTripData>(*trip);
    const auto two = std::make_shared<VynCoreKLPTripData>(*trip);
    EXPECT_NE(one, two);
    EXPECT_TRUE(one->isEqual(two));
    EXPECT_EQ(one->hash(), two->hash());
    EXPECT_EQ(one->component2(), "14 Nov\u201823, 10:13 PM");

    two->setIsScored(std::nullopt);
    EXPECT_FALSE(one->isEqual(two));
    // Puts the flag back first, so the category is the one difference left for the next check.
    two->setIsScored(true);
    two->setCategory(nullptr);
    EXPECT_FALSE(one->isEqual(two));
    EXPECT_TRUE(one->isEqual(one->doCopyId("t", "14 Nov\u201823, 10:13 PM", std::nullopt, "91",
                                           VynCoreVYNScoreCategoryType::bad(), true)));
}

TEST(TripListReplyTest, SummariesWriteOnlyPresentFieldsAndReadUnknownBandsAsAbsent) {
    const VynCoreVYNTripVO trip("t", std::nullopt, std::nullopt, std::nullopt, nullptr, std::nullopt, false);
    const auto serializer = VynCoreVYNTripVO::companion()->serializer();
    EXPECT_EQ(serializer->encode(trip), R"({"id":"t","is_scored":false})");

    const auto read = serializer->decode(R"({"id":"t","score":"70","category":"good","status":"DONE"})");
    ASSERT_TRUE(read);
    // Bands are matched by exact case: "good" is not "GOOD", and the unknown band reads as absent
    // without failing the rest of the object.
    EXPECT_EQ(read->category(), nullptr);
    EXPECT_EQ(read->driverScore(), "70");
    EXPECT_FALSE(read->isScored());
    // The copy differs only in is_scored, false instead of absent, and that is enough to make them
    // unequal.
    EXPECT_FALSE(
        read->isEqual(read->doCopyId("t", std::nullopt, std::nullopt, "70", nullptr, "DONE", false)));

    const auto lists = VynCoreVYNTripListVO::companion()->serializer();
    // A missing list and an empty one stay distinct, while a null element makes the whole decode
    // fail with nullptr.
    const auto absent = lists->decode("{}");
    const auto empty = lists->decode(R"({"data":[]})");
    ASSERT_TRUE(absent && empty);
    EXPECT_FALSE(absent->list());
    EXPECT_FALSE(absent->isEqual(empty));
    EXPECT_EQ(empty->description(), "VYNTripListVO(list=[])");
    EXPECT_EQ(lists->decode(R"({"data":[null]})"), nullptr);
}

}  // namespace
}  // namespace vyn
