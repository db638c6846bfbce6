/*
 * Fixes which JSON text the codec accepts, which typed value it yields and how a failure is
 * reported. Most rules sit in tables: a row pairs a text with its expected result, and one
 * parameterised body runs every row of its table. Reading is lenient about quotes, unknown keys
 * and nulls in optional fields, but strict about number syntax, ranges and the shape of the root.
 * Further tests cover nested lists, bodies with required fields and decoding from a node inside a
 * parsed document.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "JsonTestTypes.hpp"
#include "json/JsonCodec.hpp"
#include "json/JsonDocument.hpp"

namespace vyn::test {
namespace {

using testing::HasSubstr;

// --- error replies -----------------------------------------------------------------------------------------

struct ErrorCase {
    // Becomes part of the generated test's name, so it must be unique within the table and made of
    // letters and digits.
    std::string_view name;
    // A view owns no characters; the rows point at string literals, which live as long as the
    // program.
    std::string_view text;
    std::optional<ErrorReply> expected;  // nullopt: the read fails
};

class ErrorReplyReadTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(ErrorReplyReadTest, ReadsByTheLenientRules) {
    const ErrorCase& c = GetParam();
    const auto result = JsonCodec::decode<ErrorReply>(c.text);
    // A failed result has no value to compare, so the expected failures leave before value() is
    // reached.
    if (!c.expected) {
        EXPECT_FALSE(result.ok()) << c.text;
        return;
    }
    ASSERT_TRUE(result.ok()) << c.text << ": " << result.error().description();
    EXPECT_EQ(result.value(), *c.expected);
}

// error_code is a text field, so the quoted "1018" and the bare 1018 both have to end up as this
// same value.
const ErrorReply expired{401, "Login expired", "1018", "Oops"};

// Keys and simple texts may lack quotes. A bare number read into a text field keeps its spelling,
// so 10.50 stays "10.50" and does not become 10.5. Null reads as absent, and a repeated key takes
// its last value even when that is null. Status is a 32-bit integer: 2147483648 is one above the
// maximum and fails instead of wrapping. Fractions, words and booleans fail there too, quoted or
// not. The root must be a single object, with nothing but white space around it.
INSTANTIATE_TEST_SUITE_P(
    Rules, ErrorReplyReadTest,
    testing::Values(
        ErrorCase{"OnlyMessage", R"({"msg":"Try later"})", ErrorReply{{}, "Try later", {}, {}}},
        ErrorCase{"AllFields",
                  R"({"status":401,"msg":"Login expired","error_code":"1018","error_title":"Oops"})",
                  expired},
        ErrorCase{"UnquotedKeys", R"({status:401,msg:"Login expired",error_code:"1018",error_title:"Oops"})",
                  expired},
        ErrorCase{"UnquotedTexts",
                  R"({"status":401,"msg":"Login expired","error_code":1018,"error_title":Oops})", expired},
        ErrorCase{
            "ExtraKeysWithNestedValuesSkipped",
            R"({"trace":{"id":[1,{"x":null}],"y":bare},"status":401,"more":[[],{}],"msg":"Login expired",)"
            R"("error_code":"1018","error_title":"Oops","z":-1.5e9})",
            expired},
        ErrorCase{"TitleWithoutMessageKeepsMessageAbsent", R"({"error_title":"Oops"})",
                  ErrorReply{{}, {}, {}, "Oops"}},
        ErrorCase{"BareNumberCodeKeepsItsText", R"({"error_code":1018})", ErrorReply{{}, {}, "1018", {}}},
        ErrorCase{"NegativeCodeKeepsItsText", R"({"error_code":-1009})", ErrorReply{{}, {}, "-1009", {}}},
        ErrorCase{"FractionCodeKeepsItsText", R"({"error_code":10.50})", ErrorReply{{}, {}, "10.50", {}}},
        ErrorCase{"BareBooleanIntoText", R"({"msg":true})", ErrorReply{{}, "true", {}, {}}},
        ErrorCase{"NullReadsAsAbsent", R"({"status":null,"msg":null})", ErrorReply{}},
        ErrorCase{"RepeatedKeyKeepsLast", R"({"msg":"first","msg":"last","status":1,"status":2})",
                  ErrorReply{2, "last", {}, {}}},
        ErrorCase{"RepeatedKeyLastMayBeNull", R"({"msg":"first","msg":null})", ErrorReply{}},
        ErrorCase{"KeysAreCaseSensitive", R"({"MSG":"x","Status":1})", ErrorReply{}},
        ErrorCase{"QuotedStatus", R"({"status":"401"})", ErrorReply{401, {}, {}, {}}},
        ErrorCase{"EmptyObject", "{}", ErrorReply{}},
        ErrorCase{"SurroundingWhiteSpace", " \n\t{ } \r\n", ErrorReply{}},
        ErrorCase{"StatusBeyondInt32", R"({"status":2147483648})", std::nullopt},
        ErrorCase{"StatusBelowInt32", R"({"status":-2147483649})", std::nullopt},
        ErrorCase{"StatusBoolean", R"({"status":true})", std::nullopt},
        ErrorCase{"StatusQuotedBoolean", R"({"status":"true"})", std::nullopt},
        ErrorCase{"StatusFraction", R"({"status":1.5})", std::nullopt},
        ErrorCase{"StatusWord", R"({"status":abc})", std::nullopt},
        ErrorCase{"StatusObject", R"({"status":{}})", std::nullopt},
        ErrorCase{"MessageArray", R"({"msg":["a"]})", std::nullopt},
        ErrorCase{"ArrayRoot", R"([{"msg":"a"}])", std::nullopt}, ErrorCase{"BareRoot", "42", std::nullopt},
        ErrorCase{"EmptyText", "", std::nullopt},
        ErrorCase{"HtmlPage", "<html><body>502 Bad Gateway</body></html>", std::nullopt},
        ErrorCase{"TextAfterObject", R"({"msg":"a"} trailing)", std::nullopt},
        ErrorCase{"SecondObject", R"({"msg":"a"}{"msg":"b"})", std::nullopt},
        ErrorCase{"InvalidSyntax", R"({"msg":"a",})", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// --- scalar fields -----------------------------------------------------------------------------------------

struct FieldCase {
    std::string_view name;
    std::string_view text;
    std::optional<Alert> expected;  // nullopt: the read fails
};

class AlertFieldReadTest : public testing::TestWithParam<FieldCase> {};

TEST_P(AlertFieldReadTest, ReadsOrFails) {
    const FieldCase& c = GetParam();
    const auto result = JsonCodec::decode<Alert>(c.text);
    // Same convention as for the error replies: no expected value means that the whole read has to
    // fail, not just the one field.
    if (!c.expected) {
        EXPECT_FALSE(result.ok()) << c.text;
        return;
    }
    ASSERT_TRUE(result.ok()) << c.text << ": " << result.error().description();
    EXPECT_EQ(result.value(), *c.expected);
}

// Sets one member and leaves the others at their defaults. Comparing whole objects then also
// proves that reading one key did not disturb another field. The value's type is deduced
// separately from the member's, which is why a plain value can be given for an optional member.
Alert alertWith(auto Alert::*member, auto value) {
    Alert alert;
    alert.*member = value;
    return alert;
}

// Both limits must read exactly. The rows one step further out, 9223372036854775808 and
// -9223372036854775809, have to fail, which a detour through double would miss because it rounds
// such values.
constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t int64Min = std::numeric_limits<std::int64_t>::min();

// An unknown enum name or a number leaves the field absent, but an object fails the read. For
// unsigned fields -1 fails while -0 reads as 0. Doubles too small to represent, such as 1e-400,
// become 0, whereas 1e400 fails, as do NaN, Infinity and hexadecimal. Booleans take true and false
// in any letter case, quoted or bare, but neither 1 nor "yes". The huge exponents fail by the
// digits-only rule, even for 0e999999999999, whose value would be zero.
INSTANTIATE_TEST_SUITE_P(
    Fields, AlertFieldReadTest,
    testing::Values(
        FieldCase{"EnumByName", R"({"severity":"HIGH"})", alertWith(&Alert::severity, Severity::HIGH)},
        FieldCase{"EnumUnquoted", R"({"severity":LOW})", alertWith(&Alert::severity, Severity::LOW)},
        FieldCase{"EnumUnknownNameIsAbsent", R"({"severity":"SEVERE","title":"t"})",
                  alertWith(&Alert::title, std::string("t"))},
        FieldCase{"EnumNameIsCaseSensitive", R"({"severity":"high"})", Alert{}},
        FieldCase{"EnumNumberIsAbsent", R"({"severity":3})", Alert{}},
        FieldCase{"EnumObjectFails", R"({"severity":{"name":"HIGH"}})", std::nullopt},
        FieldCase{"Int64Max", R"({"start_time":9223372036854775807})",
                  alertWith(&Alert::startTime, int64Max)},
        FieldCase{"Int64Min", R"({"start_time":-9223372036854775808})",
                  alertWith(&Alert::startTime, int64Min)},
        FieldCase{"Int64BeyondMax", R"({"start_time":9223372036854775808})", std::nullopt},
        FieldCase{"Int64BeyondMin", R"({"start_time":-9223372036854775809})", std::nullopt},
        FieldCase{"Int64Huge", R"({"start_time":123456789012345678901234567890})", std::nullopt},
        // An integer is digits only: a fraction or an exponent fails even when the value is whole.
        FieldCase{"IntegerWholeFraction", R"({"start_time":1700000000000.000})", std::nullopt},
        FieldCase{"IntegerWholeExponent", R"({"start_time":17e11})", std::nullopt},
        FieldCase{"IntegerQuotedWholeFraction", R"({"start_time":"15.0"})", std::nullopt},
        FieldCase{"IntegerNegativeExponentWhole", R"({"start_time":1500e-2})", std::nullopt},
        FieldCase{"IntegerNegativeExponentFraction", R"({"start_time":15e-1})", std::nullopt},
        FieldCase{"IntegerHugeExponent", R"({"start_time":1e999999999999})", std::nullopt},
        FieldCase{"IntegerZeroHugeExponent", R"({"start_time":0e999999999999})", std::nullopt},
        FieldCase{"IntegerQuotedWithSpace", R"({"start_time":" 12"})", std::nullopt},
        FieldCase{"IntegerQuotedEmpty", R"({"start_time":""})", std::nullopt},
        FieldCase{"IntegerLeadingZero", R"({"start_time":012})", std::nullopt},
        FieldCase{"UnsignedMax", R"({"rank":65535})", alertWith(&Alert::rank, std::uint16_t{65535})},
        FieldCase{"UnsignedBeyondMax", R"({"rank":65536})", std::nullopt},
        FieldCase{"UnsignedNegative", R"({"rank":-1})", std::nullopt},
        FieldCase{"UnsignedNegativeZero", R"({"rank":-0})", alertWith(&Alert::rank, std::uint16_t{0})},
        FieldCase{"DoubleWithExponent", R"({"lat":1.2934217E1})", alertWith(&Alert::lat, 12.934217)},
        FieldCase{"DoubleQuoted", R"({"lat":"77.68992"})", alertWith(&Alert::lat, 77.68992)},
        FieldCase{"DoubleInteger", R"({"lat":-3})", alertWith(&Alert::lat, -3.0)},
        FieldCase{"DoubleUnderflowIsZero", R"({"lat":1e-400})", alertWith(&Alert::lat, 0.0)},
        FieldCase{"DoubleOverflow", R"({"lat":1e400})", std::nullopt},
        FieldCase{"DoubleNaNWord", R"({"lat":NaN})", std::nullopt},
        FieldCase{"DoubleInfinityWord", R"({"lat":"Infinity"})", std::nullopt},
        FieldCase{"DoubleHex", R"({"lat":0x10})", std::nullopt},
        FieldCase{"BooleanBare", R"({"is_default":true})", alertWith(&Alert::isDefault, true)},
        FieldCase{"BooleanQuoted", R"({"is_default":"false"})", alertWith(&Alert::isDefault, false)},
        FieldCase{"BooleanNumber", R"({"is_default":1})", std::nullopt},
        FieldCase{"BooleanUpperCaseQuoted", R"({"is_default":"TRUE"})", alertWith(&Alert::isDefault, true)},
        FieldCase{"BooleanMixedCaseBare", R"({"is_default":False})", alertWith(&Alert::isDefault, false)},
        FieldCase{"BooleanOtherWord", R"({"is_default":"yes"})", std::nullopt},
        FieldCase{"TextEscapes", R"({"title":"Over \"Speeding\"\n"})",
                  alertWith(&Alert::title, std::string("Over \"Speeding\"\n"))},
        FieldCase{"TextEmpty", R"({"title":""})", alertWith(&Alert::title, std::string())}),
    [](const auto& info) { return std::string(info.param.name); });

// --- nested objects and lists ------------------------------------------------------------------------------

TEST(JsonCodecReadTest, NestedListsReadInOrder) {
    // The two raw literals join into one text that mixes quoted and bare keys and values. The
    // quoted "5" still has to arrive as the integer 5.
    const auto result = JsonCodec::decode<AlertList>(
        R"({nav_header: Alerts, alerts: [{title: "Hard Braking", severity: MEDIUM, lat: 12.9, start_time: "5"},)"
        R"( {title: Speeding, severity: UNKNOWN}], severities: [LOW, "HIGH"], route: "_p~iF~ps|U"})");
    ASSERT_TRUE(result.ok()) << result.error().description();
    const AlertList& list = result.value();
    ASSERT_TRUE(list.alerts.has_value());
    ASSERT_EQ(list.alerts->size(), 2U);
    EXPECT_EQ((*list.alerts)[0].title, "Hard Braking");
    EXPECT_EQ((*list.alerts)[0].severity, Severity::MEDIUM);
    EXPECT_EQ((*list.alerts)[0].lat, 12.9);
    EXPECT_EQ((*list.alerts)[0].startTime, 5);
    EXPECT_EQ((*list.alerts)[1].title, "Speeding");
    // UNKNOWN is not a Severity name, so this single optional field becomes absent and the rest of
    // the alert is kept.
    EXPECT_EQ((*list.alerts)[1].severity, std::nullopt);
    EXPECT_EQ(list.severities, (std::vector<Severity>{Severity::LOW, Severity::HIGH}));
    EXPECT_EQ(list.route, "_p~iF~ps|U");
}

TEST(JsonCodecReadTest, EmptyAndNullListsDiffer) {
    // An empty array gives a present list with no elements, while null gives no list at all;
    // callers can tell the two apart.
    EXPECT_EQ(JsonCodec::decode<AlertList>(R"({"alerts":[]})").value().alerts, std::vector<Alert>{});
    EXPECT_EQ(JsonCodec::decode<AlertList>(R"({"alerts":null})").value().alerts, std::nullopt);
}

struct FailureCase {
    std::string_view text;
    std::string_view message;
    std::string_view path;
};

class AlertListFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(AlertListFailureTest, FailureNamesRuleAndPath) {
    const FailureCase& c = GetParam();
    const auto result = JsonCodec::decode<AlertList>(c.text);
    ASSERT_FALSE(result.ok()) << c.text;
    // Message and path are compared in full, so rewording a message in the codec means changing
    // this table as well.
    EXPECT_EQ(result.error().message, c.message);
    EXPECT_EQ(result.error().path, c.path);
}

// Paths start at $ for the root, add .name for a key and [n] for an element counted from zero, so
// the fault in the second alert is at $.alerts[1]. List elements have no absent state: a null or
// an unknown enum name, which an optional field would tolerate, fails here. Messages state the
// broken rule without quoting the input, as the "secret-token" row shows. 70000 is over the 65535
// that rank can hold.
INSTANTIATE_TEST_SUITE_P(
    Failures, AlertListFailureTest,
    testing::Values(
        FailureCase{R"({"alerts":[{},{"start_time":1.5}]})",
                    "expected an integer without fraction or exponent", "$.alerts[1].start_time"},
        FailureCase{R"({"alerts":{}})", "expected an array", "$.alerts"},
        FailureCase{R"({"alerts":[null]})", "null where an object is required", "$.alerts[0]"},
        FailureCase{R"({"alerts":["secret-token"]})", "expected an object", "$.alerts[0]"},
        FailureCase{R"({"severities":["LOW","NONE"]})", "unknown enumeration name", "$.severities[1]"},
        FailureCase{R"({"severities":[null]})", "null where a value is required", "$.severities[0]"},
        FailureCase{R"({"alerts":[{"rank":70000}]})", "number out of range", "$.alerts[0].rank"},
        FailureCase{"[]", "expected an object at the root", "$"}));

// --- request bodies
// ------------------------------------------------------------------------------------------

TEST(JsonCodecReadTest, BodyWithoutItsRequiredFieldFails) {
    const auto missing = JsonCodec::decode<UploadBody>(R"({"trips":[]})");
    ASSERT_FALSE(missing.ok());
    // description() joins the message and the path with " at ".
    EXPECT_EQ(missing.error().description(), "missing required field at $.body");

    // For a required field null is as bad as a missing key.
    EXPECT_FALSE(JsonCodec::decode<UploadBody>(R"({"body":null})").ok());
    EXPECT_FALSE(JsonCodec::decode<RemovalBody>(R"({"body":""})").ok());
    // An unknown name cannot fall back to absent here, because the trip type is required; the
    // optional severity field would have accepted it as absent.
    EXPECT_FALSE(JsonCodec::decode<RemovalBody>(R"({"body":"","actual_trip_type":"PLANE"})").ok());
    EXPECT_FALSE(JsonCodec::decode<RemovalBody>(R"({"body":"","actual_trip_type":null})").ok());
}

TEST(JsonCodecReadTest, BodyWithItsFieldsReads) {
    const auto upload = JsonCodec::decode<UploadBody>(R"({"body":"","trips":[{"id":"T","start_time":7}]})");
    ASSERT_TRUE(upload.ok()) << upload.error().description();
    // An empty text satisfies the requirement: the key has to be present, but its value may be "".
    EXPECT_EQ(upload->body(), "");
    ASSERT_TRUE(upload->trips().has_value());
    EXPECT_EQ(upload->trips()->at(0).startTime, 7);

    const auto removal = JsonCodec::decode<RemovalBody>(R"({body:"",actual_trip_type:WALK_RUN})");
    ASSERT_TRUE(removal.ok()) << removal.error().description();
    // The bare word and the unquoted keys show that bodies with required fields follow the same
    // lenient quoting as the other types.
    EXPECT_EQ(removal->actualTripType(), Reason::WALK_RUN);
}

// --- reading from a document node
// ----------------------------------------------------------------------------

TEST(JsonCodecReadTest, AnyNodeOfADocumentReadsAsAType) {
    const auto document = JsonDocument::parse(R"({"data":[1700000000000,"1700000000001"]})");
    ASSERT_TRUE(document.ok());
    // Decoding starts at the array found under "data", not at the document's root. The target type
    // decides which shape is needed, so a vector accepts an array here, although an array as root
    // fails for object types. The quoted second number is converted like a quoted integer field.
    const auto data = JsonCodec::decode<std::vector<std::int64_t>>(*document->root().find("data"));
    ASSERT_TRUE(data.ok()) << data.error().description();
    EXPECT_EQ(data.value(), (std::vector<std::int64_t>{1700000000000, 1700000000001}));
}

}  // namespace
}  // namespace vyn::test
