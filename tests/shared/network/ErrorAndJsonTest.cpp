/*
 * Pins the text form of errors, how tolerant JSON reading is, and the equality, hash and printing
 * of the basic response. Errors are compared through description(), which spells out every field,
 * so two errors with the same text have the same fields.
 */
#include <gmock/gmock.h>

#include "network/bodyParams/VYNBaseBodyParam.hpp"
#include "network/error/VYNError.hpp"
#include "network/requestsender/DeserializeData.hpp"
#include "network/response/VYNBaseResponse.hpp"

namespace vyn {
namespace {

TEST(ErrorAndJsonTest, TheTextFormSpellsEveryFieldAndNullForAbsentOnes) {
    EXPECT_EQ(
        VYNError::noInternet().description(),
        "Error [ErrorCode:- -1009 Title :- You're Offline Status :- null Message :- Please check if your "
        "wi-fi or mobile data is turned on. Once connected, try again!]");
    EXPECT_EQ(
        VYNError::defaultError().description(),
        "Error [ErrorCode:- null Title :- Oops! Status :- null Message :- Something went wrong. Please try "
        "again later.]");
    // The fields are given as status, message, code, title but printed as code, title, status,
    // message.
    EXPECT_EQ((VYNError{7, "m", "c", "t"}).description(),
              "Error [ErrorCode:- c Title :- t Status :- 7 Message :- m]");
}

struct ErrorCase {
    std::string body;
    // Nothing means that the whole body is refused, not that an empty error is read.
    std::optional<VYNError> expected;
};

TEST(ErrorAndJsonTest, ErrorBodiesReadLeniently) {
    // Unknown keys are skipped, unquoted names and words are accepted, and the number 1018 becomes
    // the text "1018". Still refused are 2147483648, which is one more than a signed 32-bit
    // integer holds, a boolean as status, an array at the top, text after the object, and an empty
    // body.
    const std::vector<ErrorCase> cases = {
        {R"({"msg":"only"})", VYNError{{}, "only", {}, {}}},
        {R"({"msg":"x","extra":{"deep":[1,{"a":null}]},"more":true})", VYNError{{}, "x", {}, {}}},
        {R"({"error_title":"T"})", VYNError{{}, {}, {}, "T"}},
        {R"({"error_code":1018})", VYNError{{}, {}, "1018", {}}},
        {R"({status: 3, msg: hello})", VYNError{3, "hello", {}, {}}},
        {R"({"status":2147483648})", std::nullopt},
        {R"({"status":true})", std::nullopt},
        {R"([{"msg":"x"}])", std::nullopt},
        {R"({"msg":"x"} trailing)", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        const auto error = deserializeData<VYNError>(c.body);
        // An ASSERT, so the expected error is known to exist when it is dereferenced below.
        ASSERT_EQ(error.has_value(), c.expected.has_value());
        if (error) {
            EXPECT_EQ(error->description(), c.expected->description());
        }
    }
}

TEST(ErrorAndJsonTest, BaseResponsesCompareHashAndPrintByTheirFields) {
    const VYNBaseResponse ok{1, "ok"};
    EXPECT_EQ(ok, (VYNBaseResponse{1, "ok"}));
    EXPECT_EQ(ok.hash(), (VYNBaseResponse{1, "ok"}).hash());
    // The hash is 31 times the status plus the string hash, here 31 + 3548 = 3579. The string part
    // comes from 111 * 31 + 107 for the letters o and k.
    EXPECT_EQ(ok.hash(), 31 * 1 + 3548);  // "ok".hashCode() is 3548
    EXPECT_NE(ok, (VYNBaseResponse{1, std::nullopt}));
    EXPECT_EQ(ok.description(), "VYNBaseResponse(status=1, msg=ok)");
    EXPECT_EQ(VYNBaseResponse{}.description(), "VYNBaseResponse(status=null, msg=null)");
}

TEST(ErrorAndJsonTest, ABodyWritesItsEmptyBodyFieldFirstAndReadingOneWithoutItFails) {
    // The field is written even at its default value, and reading insists on it, so "{}" does not
    // decode to a default object.
    EXPECT_EQ(json().encode(VYNBaseBodyParam{}).value(), R"({"body":""})");
    EXPECT_FALSE(json().decode<VYNBaseBodyParam>("{}"));
}

}  // namespace
}  // namespace vyn
