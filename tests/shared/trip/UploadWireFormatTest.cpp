/*
 * Pins the exact JSON that uploads send and how replies are read back, with no server or store
 * involved. Values are built in memory and encoded to text that is compared whole, so a change in
 * field order, spacing or the handling of absent fields fails a test. Other cases cover turning
 * stored rows into a body, converting times, equality, hashes and descriptions.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "ModuleValues.hpp"
#include "trip/uploader/TripRemovalBodyParams.hpp"
#include "trip/uploader/TripUploadResponse.hpp"
#include "trip/uploader/UploadableTripDataVO.hpp"
#include "trip/uploader/VYNTripUploaderApiVM.hpp"

namespace vyn {
namespace {

template <typename T>
std::string written(const T& value) {
    // ASSERT macros cannot be used in a function that returns a value, so a failed encode is
    // reported here and yields an empty string.
    auto text = json().encode(value);
    EXPECT_TRUE(text.ok());
    return text.ok() ? *text : std::string();
}

TripDataVO trip(std::string id) {
    TripDataVO made;
    made.id = std::move(id);
    return made;
}

TEST(UploadWireFormatTest, BodiesAreWrittenCompactInFieldOrderWithAbsentFieldsLeftOut) {
    TripDataVO started = trip("T");
    started.startTime = 1700000000000;
    TripDataVO ended = trip("T");
    ended.endTime = 1700000000000;
    // A list that is present but empty is written as [], while one never set leaves no key at all.
    TripDataVO emptyLists = trip("T");
    emptyLists.gpsStateChange.emplace();
    emptyLists.events.emplace();
    // The start is set first but written second: the output follows the type's field order, not
    // the order of assignment.
    TripDataVO bothTimes = trip("T");
    bothTimes.startTime = 1;
    bothTimes.endTime = 2;

    EXPECT_EQ(written(UploadableTripDataVO(std::vector{started})),
              R"({"body":"","trips":[{"id":"T","start_time":1700000000000}]})");
    EXPECT_EQ(written(UploadableTripDataVO(std::vector{ended})),
              R"({"body":"","trips":[{"id":"T","end_time":1700000000000}]})");
    EXPECT_EQ(written(UploadableTripDataVO()), R"({"body":""})");
    EXPECT_EQ(written(emptyLists), R"({"id":"T","gps_state_change":[],"events":[]})");
    EXPECT_EQ(written(trip("T")), R"({"id":"T"})");
    EXPECT_EQ(written(bothTimes), R"({"id":"T","end_time":2,"start_time":1})");
    EXPECT_EQ(written(TripRemovalBodyParams(TripRemovalReason::WALK_RUN)),
              R"({"body":"","actual_trip_type":"WALK_RUN"})");
}

TEST(UploadWireFormatTest, FourPointsOfOneTripMakeTheBodyOfTheWorkedExample) {
    const std::int64_t t = 1700000000000;
    // The four rows fold into one trip entry: START_TRIP becomes start_time, GPS_OFF a change with
    // state false, and the locations become events in batch order. The zero coordinates are not
    // sent, and without an END_TRIP there is no end_time.
    const std::vector<TripPoint> batch = {
        {1, "T", 0, 0, double(t), 0, "START_TRIP"},
        {2, "T", 52.5, 13.25, double(t + 5000), 0, "LOCATION"},
        {3, "T", 0, 0, double(t + 7000), 0, "GPS_OFF"},
        {4, "T", 52.75, 13.5, double(t + 10000), 0, "LOCATION"},
    };
    EXPECT_EQ(written(VYNTripUploaderApiVM::makeUploadBody(batch)),
              R"({"body":"","trips":[{"id":"T","start_time":1700000000000,)"
              R"("gps_state_change":[{"time":1700000007000,"state":false}],)"
              R"("events":[{"time":1700000005000,"latitude":52.5,"longitude":13.25},)"
              R"({"time":1700000010000,"latitude":52.75,"longitude":13.5}]}]})");
}

TEST(UploadWireFormatTest, ACoordinateThatIsNotFiniteCannotBeWritten) {
    TripDataVO withNan = trip("T");
    // JSON has no literal for NaN, so one bad coordinate fails the encoding of the whole body.
    withNan.events = std::vector{EventDataVO{1, std::numeric_limits<double>::quiet_NaN(), 1.0}};
    EXPECT_FALSE(json().encode(UploadableTripDataVO(std::vector{withNan})).ok());
}

TEST(UploadWireFormatTest, RepliesReadTheirTimestampsAndSkipEverythingElse) {
    // An absent and a null data both read as no list, while [] reads as a present, empty one. One
    // element of the wrong type, such as 1.5, fails the whole reply instead of being rounded.
    const struct {
        const char* reply;
        bool reads;
        std::optional<std::vector<std::int64_t>> data;
    } cases[] = {
        {R"({"status":1,"msg":"ok","data":[1700000000001,1700000000002]})", true,
         std::vector<std::int64_t>{1700000000001, 1700000000002}},
        {R"({})", true, std::nullopt},
        {R"({"data":null})", true, std::nullopt},
        {R"({"data":[]})", true, std::vector<std::int64_t>{}},
        {R"({"data":["not a number"]})", false, std::nullopt},
        {R"({"data":[1.5]})", false, std::nullopt},
    };
    for (const auto& c : cases) {
        auto read = json().decode<TripUploadResponse>(c.reply);
        // Has to be an ASSERT: after a mismatch, read could hold no value to dereference below.
        ASSERT_EQ(read.ok(), c.reads) << c.reply;
        if (c.reads) {
            EXPECT_EQ(read->data, c.data) << c.reply;
        }
    }
}

TEST(UploadWireFormatTest, ARemovalBodyWithoutItsReasonDoesNotRead) {
    EXPECT_FALSE(json().decode<TripRemovalBodyParams>(R"({"body":""})").ok());
    EXPECT_FALSE(json().decode<UploadableTripDataVO>(R"({"trips":[]})").ok());
    auto removal = json().decode<TripRemovalBodyParams>(R"({"body":"","actual_trip_type":"METRO"})");
    ASSERT_TRUE(removal.ok());
    EXPECT_EQ(removal->actualTripType, TripRemovalReason::METRO);
}

TEST(UploadWireFormatTest, ValueSemanticsLeaveBodyOutAndPrintEveryField) {
    UploadableTripDataVO one(std::vector{trip("T")});
    UploadableTripDataVO other = one;
    // Only body differs here, and values that compare equal must also have equal hashes.
    other.body = "ignored";
    EXPECT_EQ(one, other);
    EXPECT_EQ(one.hash(), other.hash());
    // 31 x 0 + hash([]) where a list hashes as 31-polynomial from 1.
    EXPECT_EQ(TripUploadResponse{std::vector<std::int64_t>{}}.hash(), 1);
    EXPECT_EQ(TripUploadResponse{}.hash(), 0);

    // The extra parentheses keep the comma in {1, 2} from splitting the macro's arguments.
    EXPECT_EQ((TripUploadResponse{std::vector<std::int64_t>{1, 2}}).description(),
              "TripUploadResponse(data=[1, 2])");
    TripDataVO full = trip("T");
    full.startTime = 5;
    full.gpsStateChange = std::vector{GPSStateVO{6, true}};
    full.events = std::vector{EventDataVO{7, 1.5, std::nullopt}};
    EXPECT_EQ(full.description(),
              "TripDataVO(id=T, endTime=null, startTime=5, falseTripDetectedAt=null, "
              "gpsStateChange=[GPSStateVO(time=6, state=true)], "
              "events=[EventDataVO(time=7, latitude=1.5, longitude=null)])");
    EXPECT_EQ(UploadableTripDataVO().description(), "UploadableTripDataVO(trips=null)");
    EXPECT_EQ(TripRemovalBodyParams(TripRemovalReason::TWO_WHEELER).description(),
              "TripRemovalBodyParams(actualTripType=TWO_WHEELER)");
}

TEST(UploadWireFormatTest, AStoredTimestampIsSentTruncatedTowardZeroAndClampedToSixtyFourBits) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Casting a NaN or out-of-range double to an integer is undefined in C++, so these inputs need
    // results of their own: NaN gives 0, and 1e19, above the limit of about 9.22e18, gives the
    // largest value. A missing time stays missing.
    const struct {
        std::optional<double> stored;
        std::optional<std::int64_t> sent;
    } cases[] = {
        {1700000000123.9, 1700000000123},
        {-1.9, -1},
        {nan, 0},
        {1e19, std::numeric_limits<std::int64_t>::max()},
        {-1e19, std::numeric_limits<std::int64_t>::min()},
        {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        TripPoint point;
        point.timestamp = c.stored;
        // The -0.5 only labels the case without a time in a failure message; no other case uses
        // it.
        EXPECT_EQ(VYNTripUploaderApiVM::timeOf(point), c.sent) << c.stored.value_or(-0.5);
    }
}

}  // namespace
}  // namespace vyn
