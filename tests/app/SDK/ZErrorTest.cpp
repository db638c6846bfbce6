// The error record: what title, message and code each way of making one reads back.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "UIKit/ErrorView/ZError.hpp"

namespace vyn {
namespace {

using Dictionary = ZError::Dictionary;

// make is a function so that each record is built inside its test and not while the table is put
// together.
struct RecordCase {
    const char* name;
    std::function<std::shared_ptr<ZError>()> make;
    std::string title;
    std::string message;
    RUKErrorCode code;
};

// Takes title, message and code in reading order, whereas the VynCoreVYNError constructor wants
// message, code and title after its first argument. An absent text and an empty one are different
// inputs.
std::shared_ptr<ZError> fromSharedLogic(std::optional<std::string> title, std::optional<std::string> message,
                                        std::optional<std::string> code) {
    const VynCoreVYNError error(std::nullopt, std::move(message), std::move(code), std::move(title));
    return std::make_shared<ZError>(error);
}

std::shared_ptr<ZError> fromMap(Dictionary map) {
    return std::make_shared<ZError>(map);
}

class ZErrorReadsTest : public testing::TestWithParam<RecordCase> {};

// Besides the three values, each record must read 0 for a number under "title", which holds no
// number, and must start without an action.
TEST_P(ZErrorReadsTest, TitleMessageAndCode) {
    const auto record = GetParam().make();
    EXPECT_EQ(record->title(), GetParam().title);
    EXPECT_EQ(record->message(), GetParam().message);
    EXPECT_EQ(record->code(), GetParam().code);
    EXPECT_EQ(record->numberValue("title"), 0);
    EXPECT_FALSE(record->action());
}

// The texts a record falls back on when its source gives no usable title or message.
const std::string kOops = "Oops!";
const std::string kTryLater = "Please try again after sometime.";

// A code has to match a known raw value exactly, so "42" becomes none while the texts beside it
// are kept. The fallback texts stand in for absent ones only: an empty title stays empty.
INSTANTIATE_TEST_SUITE_P(
    Records, ZErrorReadsTest,
    testing::Values(
        RecordCase{"Default", [] { return ZError::default_(); }, kOops, kTryLater, RUKErrorCode::none},
        RecordCase{"OfflineWithoutTexts", [] { return fromSharedLogic(std::nullopt, std::nullopt, "-1009"); },
                   kOops, kTryLater, RUKErrorCode::noInternet},
        RecordCase{"LoginExpired", [] { return fromSharedLogic("Session", "Log in again", "1018"); },
                   "Session", "Log in again", RUKErrorCode::authExpired},
        RecordCase{"UnknownCode", [] { return fromSharedLogic("T", "M", "42"); }, "T", "M",
                   RUKErrorCode::none},
        RecordCase{"EmptyTitleStaysEmpty", [] { return fromSharedLogic("", "M", std::nullopt); }, "", "M",
                   RUKErrorCode::none},
        RecordCase{"CodeAlone", [] { return std::make_shared<ZError>(RUKErrorCode::tripEmpty); }, kOops,
                   kTryLater, RUKErrorCode::tripEmpty},
        RecordCase{"TitleMessageCode",
                   [] { return std::make_shared<ZError>("New", "Sign up", RUKErrorCode::iosLoginNewUser); },
                   "New", "Sign up", RUKErrorCode::iosLoginNewUser},
        RecordCase{"IntegerCode",
                   [] {
                       // An integer is matched through its decimal text, so 1018 finds the same
                       // code as "1018". The absent title falls back while the message is kept.
                       return fromMap({{"error_code", 1018}, {"msg", "m"}});
                   },
                   kOops, "m", RUKErrorCode::authExpired},
        RecordCase{"NegativeIntegerCode",
                   [] {
                       // The sign is part of the text: -1009 matches "-1009".
                       return fromMap({{"error_code", -1009}});
                   },
                   kOops, kTryLater, RUKErrorCode::noInternet},
        RecordCase{"TextCode",
                   [] {
                       return fromMap({{"error_code", "1018"}, {"error_title", "t"}});
                   },
                   "t", kTryLater, RUKErrorCode::authExpired},
        RecordCase{"FloatingCodeText",
                   [] {
                       // "1018.0" is not reduced to "1018", so no code matches.
                       return fromMap({{"error_code", "1018.0"}});
                   },
                   kOops, kTryLater, RUKErrorCode::none},
        RecordCase{"FloatingCodeNumber",
                   [] {
                       // A floating-point number is not taken as a code, even when its value is
                       // whole.
                       return fromMap({{"error_code", 1018.0}});
                   },
                   kOops, kTryLater, RUKErrorCode::none},
        RecordCase{"LowerCaseCode",
                   [] {
                       // Case counts, so a lower-case spelling matches nothing.
                       return fromMap({{"error_code", "ioslogin1001"}});
                   },
                   kOops, kTryLater, RUKErrorCode::none},
        RecordCase{"NumericTitle",
                   [] {
                       // Numbers are not turned into text, so both values are passed over and the
                       // fallback texts appear.
                       return fromMap({{"error_title", 5}, {"msg", 7.5}});
                   },
                   kOops, kTryLater, RUKErrorCode::none},
        RecordCase{"OwnFormTakenWhole",
                   [] {
                       // With "details" and "code" present the map is read in the record's own
                       // form, and "error_code" is ignored: "VYN1002" decides, not "1018".
                       return fromMap({{"details", Dictionary{{"title", "a"}, {"message", "b"}}},
                                       {"code", "VYN1002"},
                                       {"error_code", "1018"}});
                   },
                   "a", "b", RUKErrorCode::tripAlertEmpty}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ZErrorTest, EveryDefaultIsANewRecordAndTheActionIsTheScreens) {
    const auto first = ZError::default_();
    const auto second = ZError::default_();
    // Compares pointers, so it shows two separate objects although their texts are equal.
    EXPECT_NE(first, second);

    int retries = 0;
    first->setAction([&] { ++retries; });
    first->action()();
    EXPECT_EQ(retries, 1);
    // The action set on the first record must not show up on the second; a shared default would
    // carry one screen's retry into another.
    EXPECT_FALSE(second->action());
}

TEST(ZErrorTest, LookupsOfOtherMembers) {
    const auto record = fromMap({{"details", Dictionary{{"distance", 12.5}, {"count", 3}}}});
    // Members nested under "details" are found by their own name, without a path.
    EXPECT_EQ(record->numberValue("distance"), 12.5);
    EXPECT_EQ(record->numberValue("count"), 0);  // only floating-point numbers
    // A missing text reads as an empty string, so callers cannot tell absent from empty here.
    EXPECT_EQ(record->stringValue("bookingId"), "");
    const auto server = fromMap({{"metadata", Dictionary{{"booking_id", "B-7"}}}});
    // The name asked for differs from the key that holds the value: "bookingId" is found as
    // "booking_id" inside "metadata".
    EXPECT_EQ(server->stringValue("bookingId"), "B-7");
}

// Walks every code from raw value and back. Two codes sharing a raw value would fail here, since
// one of them would come back as the other.
TEST(RUKErrorCodeTest, RawValuesRoundTripExactly) {
    for (const auto code : allRUKErrorCodes()) {
        EXPECT_EQ(rukErrorCodeFromRaw(rawValue(code)), code);
    }
    EXPECT_EQ(rawValue(RUKErrorCode::noInternet), "-1009");
    // Text that is no raw value gives an empty result and not the code none, so a caller has to
    // choose that default itself.
    EXPECT_FALSE(rukErrorCodeFromRaw("NONE"));
}

}  // namespace
}  // namespace vyn
