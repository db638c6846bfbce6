/*
 * Checks the exact text the codec writes, that the text reads back to an equal value, and which
 * values are refused. Success cases go through encoded, while refusals call JsonCodec::encode
 * directly to look at the error and its path. The last test drives JsonWriter by hand, where begin
 * and end calls have to pair up and key comes before each member's value.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "JsonTestTypes.hpp"
#include "json/JsonCodec.hpp"
#include "json/JsonWriter.hpp"

namespace vyn::test {
namespace {

std::string encoded(const auto& value) {
    const auto result = JsonCodec::encode(value);
    // EXPECT is used because ASSERT cannot return from a function with a result. On failure the
    // empty string makes the caller's comparison fail as well.
    EXPECT_TRUE(result.ok()) << (result.ok() ? "" : result.error().description());
    return result.ok() ? result.value() : std::string();
}

TEST(JsonCodecWriteTest, BodyWithoutOptionalsHoldsBodyAlone) {
    EXPECT_EQ(encoded(UploadBody(std::nullopt)), R"({"body":""})");
}

TEST(JsonCodecWriteTest, FieldsFollowDeclarationOrderAndAbsentOnesAreLeftOut) {
    const std::vector<Trip> start{Trip{"T", std::nullopt, 1700000000000, std::nullopt}};
    EXPECT_EQ(encoded(UploadBody(start)), R"({"body":"","trips":[{"id":"T","start_time":1700000000000}]})");

    // 9 is the end time and 8 the start time, following the order of the members. An empty event
    // list is written as [], whereas an absent one is left out.
    const std::vector<Trip> both{Trip{"T", 9, 8, std::vector<Event>{}}};
    EXPECT_EQ(encoded(UploadBody(both)),
              R"({"body":"","trips":[{"id":"T","end_time":9,"start_time":8,"events":[]}]})");
}

TEST(JsonCodecWriteTest, RequiredEnumIsWrittenByName) {
    EXPECT_EQ(encoded(RemovalBody(Reason::WALK_RUN)), R"({"body":"","actual_trip_type":"WALK_RUN"})");
}

TEST(JsonCodecWriteTest, WrittenTextReadsBackEqual) {
    AlertList list;
    list.alerts =
        std::vector<Alert>{{"Over \"Speeding\"\n\t\x01", Severity::HIGH, -5, 12.934217, false, 7}, {}};
    list.severities = std::vector<Severity>{Severity::LOW};
    list.route = "_p~iF~ps|U\\";
    const std::string text = encoded(list);
    EXPECT_EQ(
        text,
        R"({"alerts":[{"title":"Over \"Speeding\"\n\t\u0001","severity":"HIGH","start_time":-5,)"
        R"("lat":12.934217,"is_default":false,"rank":7},{}],"severities":["LOW"],"route":"_p~iF~ps|U\\"})");
    const auto back = JsonCodec::decode<AlertList>(text);
    ASSERT_TRUE(back.ok()) << back.error().description();
    EXPECT_EQ(back.value(), list);
}

TEST(JsonCodecWriteTest, DoublesUseTheShortestTextThatReadsBackExactly) {
    // Includes a fraction that never ends, the smallest positive double and the largest. -0.0
    // equals 0.0 when compared, so the sign bit is checked separately.
    const std::vector<double> values{0.1,       77.68992,        -12.934217,
                                     1.0 / 3.0, 1e300,           5e-324,
                                     -0.0,      1700000000000.5, std::numeric_limits<double>::max()};
    for (const double value : values) {
        Event event{std::nullopt, value, std::nullopt};
        const std::string text = encoded(event);
        const auto back = JsonCodec::decode<Event>(text);
        ASSERT_TRUE(back.ok()) << text;
        EXPECT_EQ(back->latitude, value) << text;
        EXPECT_EQ(std::signbit(*back->latitude), std::signbit(value)) << text;
    }
    EXPECT_EQ(encoded(Event{std::nullopt, 0.1, 77.68992}), R"({"latitude":0.1,"longitude":77.68992})");
}

TEST(JsonCodecWriteTest, NonFiniteNumberIsRefusedWithItsPath) {
    for (const double value :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()}) {
        // The bad number sits in the second event of the first trip, hence trips[0].events[1] in
        // the path.
        const std::vector<Trip> trips{Trip{"T", {}, {}, std::vector<Event>{{1, 1.0, 2.0}, {2, 3.0, value}}}};
        const auto result = JsonCodec::encode(UploadBody(trips));
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().description(), "number is not finite at $.trips[0].events[1].longitude");
    }
}

TEST(JsonCodecWriteTest, EnumValueMissingFromItsTableIsRefused) {
    // 99 has no name to write, so encoding must fail instead of putting out a bare number.
    const auto result = JsonCodec::encode(RemovalBody(static_cast<Reason>(99)));
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().path, "$.actual_trip_type");
}

TEST(JsonWriterTest, WritesCompactTextWithSeparators) {
    JsonWriter writer;
    writer.beginObject();
    writer.key("a");
    writer.beginArray();
    writer.integer(std::numeric_limits<std::int64_t>::min());
    // 18446744073709551615 does not fit a signed 64-bit integer, which is why unsigned values have
    // their own call.
    writer.unsignedInteger(std::numeric_limits<std::uint64_t>::max());
    writer.boolean(true);
    writer.null();
    writer.beginObject();
    writer.endObject();
    writer.endArray();
    writer.key("k\"");
    // The delete character, the two UTF-8 bytes and the slash pass through unescaped; only the
    // quote in the key needs a backslash.
    writer.string("\x7f\xc3\xa9/");
    writer.endObject();
    EXPECT_EQ(writer.text(),
              "{\"a\":[-9223372036854775808,18446744073709551615,true,null,{}],\"k\\\"\":\"\x7f\xc3\xa9/\"}");
}

}  // namespace
}  // namespace vyn::test
