/*
 * Checks how login replies turn from JSON into records and back, with no server involved. Plain
 * records go through read(), which decodes the form JsonForm names and converts it; the VynCore
 * types go through the serializer of their companion. The table tests hand reply texts to
 * expectReads, where a case with a check must read and a case without one must be refused. The
 * other tests cover the mapping of integer codes to enumeration entries, the default phone country
 * and the matching of phone patterns.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "ModuleValues.hpp"
#include "foundation/NSPredicate.hpp"
#include "login/JsonForm.hpp"
#include "login/LoginCode.hpp"
#include "login/VYNLoginPhoneExtensionVO.hpp"
#include "login/VYNLoginVO.hpp"
#include "login/VYNLoginValidateVO.hpp"
#include "login/merchant/VYNMerchantLoginVO.hpp"
#include "vyncore/VynCoreKLPLoginRequestOTP.hpp"
#include "vyncore/VynCoreVYNLoginPhoneCountryVO.hpp"
#include "vyncore/VynCoreVYNLoginPhoneExtensionVO.hpp"
#include "vyncore/VynCoreVYNLoginVO.hpp"
#include "vyncore/VynCoreVYNLoginValidateVO.hpp"

namespace vyn {
namespace {

using ::testing::ElementsAre;

// Reads a reply text as the call reads it: in the record's JSON form.
template <typename Record>
std::optional<Record> read(std::string_view text) {
    // Decoding targets the type JsonForm names for the record, and only a successful result is
    // converted. A text that does not fit therefore comes back as nullopt, never as a half-filled
    // record.
    auto decoded = json().decode<typename JsonForm<Record>::type>(text);
    if (!decoded) {
        return std::nullopt;
    }
    return JsonForm<Record>::record(std::move(decoded).value());
}

template <typename Record>
struct ReadCase {
    std::string text;
    // Checks the record read; nothing when the text must not read.
    std::function<void(const Record&)> check;
};

// Record cannot be deduced from a braced list, so callers have to name it, as in
// expectReads<VYNLoginVO>({...}).
template <typename Record>
void expectReads(const std::vector<ReadCase<Record>>& cases) {
    for (const auto& c : cases) {
        // The cases share one loop, so the trace is what tells which reply text a failure belongs
        // to.
        SCOPED_TRACE(c.text);
        const auto record = read<Record>(c.text);
        // An empty std::function converts to false, so a nullptr check demands that the text is
        // refused. On a mismatch the ASSERT leaves this helper and skips the rest of the table,
        // but the calling test goes on after the call. It also guards the call below: once past
        // it, a record that was read has a check to run.
        ASSERT_EQ(record.has_value(), static_cast<bool>(c.check));
        if (record) {
            c.check(*record);
        }
    }
}

// Keys the record does not know, such as "msg" and "request_id", are passed over, and missing keys
// leave their fields empty. A known key with a value of the wrong type refuses the whole text,
// even when it sits inside "user".
TEST(LoginRecordsTest, LoginRepliesReadOnlyTheirOwnKeys) {
    expectReads<VYNLoginVO>({
        {R"({"status":1})",
         [](const VYNLoginVO& r) {
             EXPECT_EQ(r.status, 1);
             EXPECT_FALSE(r.user);
         }},
        {R"({"user":{"phone_verified":false}})",
         [](const VYNLoginVO& r) {
             // The optional itself is compared with false, which an empty optional does not equal.
             // This tells a false that was sent from a value that is missing.
             EXPECT_EQ(r.user->phoneVerified, false);
             EXPECT_FALSE(r.user->authToken || r.user->email || r.user->userId || r.user->avatarUrl ||
                          r.user->phone || r.user->unverifiedPhone);
         }},
        {R"({"user":{"phone_verified":null,"user_id":7,"name":"x","user_uuid":"u"},"msg":"m","request_id":"r"})",
         [](const VYNLoginVO& r) {
             EXPECT_FALSE(r.user->phoneVerified);  // null is nothing, not false
             EXPECT_EQ(r.user->userId, "u");       // from "user_uuid" alone
         }},
        {R"({"user":{"email":"a@b.c","avatar_url":"https://x/a.png","unverified_phone_e164":{"number":"+911"}}})",
         [](const VYNLoginVO& r) {
             EXPECT_EQ(r.user->email, "a@b.c");
             EXPECT_EQ(r.user->avatarUrl, "https://x/a.png");
             EXPECT_EQ(r.user->unverifiedPhone->number, "+911");
             EXPECT_FALSE(r.user->unverifiedPhone->prefix);
         }},
        {"{}", [](const VYNLoginVO& r) { EXPECT_FALSE(r.status || r.user); }},
        {R"({"status":"one"})", nullptr},
        {R"({"user":{"auth_token":{"a":1}}})", nullptr},
        {R"({"user":[]})", nullptr},
        {"[]", nullptr},
        {"", nullptr},
    });
}

// A missing or null list gives no list, while [] gives an empty one. A single element that is not
// an object, be it null or a text, refuses the whole reply instead of being skipped. The
// is_default flag has no empty state: missing or null, it reads as false.
TEST(LoginRecordsTest, PhoneCountriesKeepTheirOrderAndDefaults) {
    expectReads<VYNLoginPhoneExtensionVO>({
        {"{}", [](const VYNLoginPhoneExtensionVO& r) { EXPECT_FALSE(r.phoneCountries); }},
        {R"({"phone_countries":null})",
         [](const VYNLoginPhoneExtensionVO& r) { EXPECT_FALSE(r.phoneCountries); }},
        {R"({"phone_countries":[]})",
         [](const VYNLoginPhoneExtensionVO& r) { EXPECT_THAT(*r.phoneCountries, ::testing::IsEmpty()); }},
        {R"({"phone_countries":[{}]})",
         [](const VYNLoginPhoneExtensionVO& r) {
             const auto& c = *r.phoneCountries->at(0);
             EXPECT_FALSE(c.country || c.prefix || c.phoneRegex || c.flagUrl);
             EXPECT_FALSE(c.isDefault);
         }},
        {R"({"phone_countries":[{"country":null,"is_default":null,"code":"IN"},)"
         R"({"country":"UAE","phone_prefix":"+971","phone_regex":"^5[0-9]{8}$","is_default":true,"flag_url":"f"}]})",
         [](const VYNLoginPhoneExtensionVO& r) {
             // Leaves this check when the count is wrong, before at(1) could throw on a shorter
             // list.
             ASSERT_EQ(r.phoneCountries->size(), 2U);
             EXPECT_FALSE(r.phoneCountries->at(0)->country);
             EXPECT_FALSE(r.phoneCountries->at(0)->isDefault);
             const auto& uae = *r.phoneCountries->at(1);
             EXPECT_EQ(uae.country, "UAE");
             EXPECT_EQ(uae.prefix, "+971");
             EXPECT_EQ(uae.phoneRegex, "^5[0-9]{8}$");
             EXPECT_TRUE(uae.isDefault);
             EXPECT_EQ(uae.flagUrl, "f");
         }},
        {R"({"phone_countries":[{},null]})", nullptr},
        {R"({"phone_countries":[{},"India"]})", nullptr},
        {R"({"phone_countries":{}})", nullptr},
    });
}

// A reply may carry "userStatusType" and "associationCodeType" as text, but they do not decide the
// kinds: "NEW" without a user_status still gives INVALID. The value is not ignored altogether,
// though, since an object under "userStatusType" refuses the text. The codes themselves must be
// whole numbers, so 1.5 is refused, whereas an unknown number such as 3 reads as INVALID.
TEST(LoginRecordsTest, ValidationKindsComeFromTheCodesAlone) {
    using T = VYNLoginUserType;
    using A = VYNLoginAssociatedIdentity;
    // Builds the check for one pair of kinds. The inner lambda copies both values because it runs
    // long after this call has returned.
    const auto kinds = [](T type, A identity) {
        return [=](const VYNLoginValidateVO& r) {
            EXPECT_EQ(r.userStatusType(), type);
            EXPECT_EQ(r.associationCodeType(), identity);
        };
    };
    expectReads<VYNLoginValidateVO>({
        {R"({"user_status":2,"association_code":1})", kinds(T::EXISTING, A::PHONE)},
        {R"({"user_status":1,"association_code":2})", kinds(T::NEW, A::EMAIL)},
        {"{}", kinds(T::INVALID, A::INVALID)},
        {R"({"user_status":-1,"association_code":null})", kinds(T::INVALID, A::INVALID)},
        {R"({"user_status":0,"association_code":3})", kinds(T::INVALID, A::INVALID)},
        {R"({"userStatusType":"NEW","associationCodeType":"BOTH"})", kinds(T::INVALID, A::INVALID)},
        {R"({"user_status":"two"})", nullptr},
        {R"({"user_status":1.5})", nullptr},
        {R"({"userStatusType":{}})", nullptr},
    });

    // The kinds follow the current codes and are not fixed at construction. Setting userStatus to
    // 2 turns the same record to EXISTING, and clearing it brings back INVALID.
    VYNLoginValidateVO record{std::nullopt, 2};
    EXPECT_EQ(record.associationCodeType(), A::EMAIL);
    record.userStatus = 2;
    EXPECT_EQ(record.userStatusType(), T::EXISTING);
    record.userStatus.reset();
    EXPECT_EQ(record.userStatusType(), T::INVALID);
}

// The same number means something different in each enumeration: 1 is NEW or PHONE, 2 is EXISTING
// or EMAIL. Numbers on either side of that range fall back to INVALID instead of failing.
TEST(LoginRecordsTest, CodesNoEntryCarriesReadAsInvalid) {
    for (const auto& [code, type, identity] :
         std::vector<std::tuple<int, VYNLoginUserType, VYNLoginAssociatedIdentity>>{
             {-1, VYNLoginUserType::INVALID, VYNLoginAssociatedIdentity::INVALID},
             {0, VYNLoginUserType::INVALID, VYNLoginAssociatedIdentity::INVALID},
             {1, VYNLoginUserType::NEW, VYNLoginAssociatedIdentity::PHONE},
             {2, VYNLoginUserType::EXISTING, VYNLoginAssociatedIdentity::EMAIL},
             {3, VYNLoginUserType::INVALID, VYNLoginAssociatedIdentity::INVALID},
         }) {
        EXPECT_EQ(fromInt<VYNLoginUserType>(code), type) << code;
        EXPECT_EQ(fromInt<VYNLoginAssociatedIdentity>(code), identity) << code;
        // The exported entries are objects and the C++ kinds are enum values, so the two lookups
        // are compared through their names.
        EXPECT_EQ(VynCoreVYNLoginUserTypeCompanion::shared()->fromIntValue(code)->name(), name(type));
        EXPECT_EQ(VynCoreVYNLoginAssociatedIdentity::companion()->fromIntValue(code)->name(), name(identity));
    }
}

// Hosts can reach an entry by name, by position or by ordinal, so the order of values() must not
// change: NEW stays at index 1, and EMAIL keeps ordinal 2.
TEST(LoginRecordsTest, ExportedEnumerationsListTheirEntriesInOrder) {
    const auto names = [](const auto& entries) {
        std::vector<std::string> all;
        for (const auto& entry : entries) {
            all.push_back(entry->name());
        }
        return all;
    };
    EXPECT_THAT(names(VynCoreVYNLoginUserType::values()), ElementsAre("INVALID", "NEW", "EXISTING"));
    EXPECT_THAT(names(VynCoreVYNLoginAssociatedIdentity::values()), ElementsAre("INVALID", "PHONE", "EMAIL"));
    EXPECT_EQ(VynCoreVYNLoginUserType::theNew()->value(), 1);
    EXPECT_EQ(VynCoreVYNLoginUserType::theNew(), VynCoreVYNLoginUserType::values()[1]);
    EXPECT_EQ(VynCoreVYNLoginAssociatedIdentity::email()->ordinal(), 2);

    // These codes are texts, not numbers, and they are not consecutive: 1003 is followed by 1005,
    // so a code cannot be worked out from its position. Only FORGOTPASSWORD, at index 2, has the
    // eOTP flag set.
    const auto codes = VynCoreKLPLoginRequestOTP::values();
    EXPECT_THAT(names(codes), ElementsAre("UNVERIFIEDPHONE", "OTPLOGIN", "FORGOTPASSWORD", "NEWNUMBER"));
    std::vector<std::pair<std::string, bool>> wire;
    for (const auto& code : codes) {
        wire.emplace_back(code->value(), code->eOTP());
    }
    EXPECT_THAT(wire, ElementsAre(std::pair{"1001", false}, std::pair{"1002", false}, std::pair{"1003", true},
                                  std::pair{"1005", false}));
    EXPECT_EQ(VynCoreKLPLoginRequestOTP::forgotpassword(), codes[2]);
}

// The companion is one shared object, but defaultCountry() builds a new record at each call. A
// caller may therefore edit its copy: after the first is set to "+1", the second and any later one
// still say "+91". The failed isEqual shows that two records with the same defaults do not count
// as equal.
TEST(LoginRecordsTest, TheDefaultCountryIsANewIndiaOnEveryRead) {
    const auto companion = VynCoreVYNLoginPhoneCountryVO::companion();
    EXPECT_EQ(companion, VynCoreVYNLoginPhoneCountryVOCompanion::shared());
    const auto first = companion->defaultCountry();
    const auto second = companion->defaultCountry();
    EXPECT_FALSE(first->isEqual(second));
    first->setPrefix("+1");
    EXPECT_EQ(second->prefix(), "+91");
    EXPECT_EQ(companion->defaultCountry()->prefix(), "+91");
    EXPECT_EQ(second->country(), "India");
    EXPECT_EQ(second->phoneRegex(), "^[0-9]{10}$");
    EXPECT_TRUE(second->isDefault());
    EXPECT_EQ(second->flagUrl(), "");
}

// The pattern covers the number without its prefix and allows exactly ten digits. Nine or eleven
// digits, a leading +91 or a space in the middle are each enough for a refusal.
TEST(LoginRecordsTest, ServerPatternsAreCheckedUnderTheRegexTimeLimit) {
    const std::string pattern = *VYNLoginPhoneCountryVO::defaultCountry().phoneRegex;
    for (const auto& [number, accepted] : std::vector<std::pair<std::string, bool>>{
             {"9876543210", true},
             {"987654321", false},
             {"98765432101", false},
             {"+919876543210", false},
             {"98765 43210", false},
             {"", false},
         }) {
        EXPECT_EQ(NSPredicate::matches(pattern).evaluate(number), accepted) << number;
    }
    // A pattern from the server that does not compile, or backtracks without end, is no match.
    EXPECT_FALSE(NSPredicate::matches("^[0-9{10}$").evaluate("9876543210"));
    // The trailing x rules out a match, but the nested + lets 40 digits be split into groups in
    // 2^39 ways, which a backtracking matcher would try one after another. The clock shows that
    // evaluate gives up early and then answers false.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(NSPredicate::matches("^(\\d+)+$").evaluate(std::string(40, '1') + "x"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

// A field is left out when it holds its default, which is not the same as being empty. The
// flag_url "" is written because its default is no value, while a false is_default disappears.
TEST(LoginRecordsTest, SerializersWriteFieldsInOrderLeavingOutDefaults) {
    const auto countries = VynCoreVYNLoginPhoneCountryVO::companion()->serializer();
    EXPECT_EQ(
        countries->encode(*VynCoreVYNLoginPhoneCountryVO::companion()->defaultCountry()),
        R"({"country":"India","phone_prefix":"+91","phone_regex":"^[0-9]{10}$","is_default":true,"flag_url":""})");
    EXPECT_EQ(countries->encode(VynCoreVYNLoginPhoneCountryVO(std::nullopt, std::nullopt, std::nullopt, false,
                                                              std::nullopt)),
              "{}");

    // The kinds are written after the codes they come from, so 1 and 2 add "NEW" and "EMAIL". With
    // the unknown code 7 and no association code, neither kind is written.
    const auto validation = VynCoreVYNLoginValidateVO::companion()->serializer();
    EXPECT_EQ(
        validation->encode(VynCoreVYNLoginValidateVO(1, 2)),
        R"({"user_status":1,"association_code":2,"userStatusType":"NEW","associationCodeType":"EMAIL"})");
    EXPECT_EQ(validation->encode(VynCoreVYNLoginValidateVO(7, std::nullopt)), R"({"user_status":7})");
    const auto read = validation->decode(R"({"user_status":2,"association_code":1})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->userStatusType(), VynCoreVYNLoginUserType::existing());
    EXPECT_EQ(read->associationCodeType(), VynCoreVYNLoginAssociatedIdentity::phone());
    EXPECT_FALSE(validation->decode(R"({"user_status":"x"})"));

    // Writing back keeps what the record holds and nothing else: the unknown "x" is gone, and the
    // nested phone appears with its prefix alone.
    const auto logins = VynCoreVYNLoginVO::companion()->serializer();
    const auto login =
        logins->decode(R"({"user":{"phone_e164":{"prefix":"+91"},"phone_verified":true},"x":1})");
    ASSERT_TRUE(login && login->user());
    EXPECT_EQ(login->user()->phone()->prefix(), "+91");
    EXPECT_EQ(logins->encode(*login), R"({"user":{"phone_e164":{"prefix":"+91"},"phone_verified":true}})");

    // An is_default that was sent as false is dropped on the way out, so decoding and encoding
    // need not give back the same text. It reads as false again either way.
    const auto extensions = VynCoreVYNLoginPhoneExtensionVO::companion()->serializer();
    const auto extension =
        extensions->decode(R"({"phone_countries":[{"country":"India","is_default":false}]})");
    ASSERT_TRUE(extension && extension->phoneCountries());
    EXPECT_EQ(extensions->encode(*extension), R"({"phone_countries":[{"country":"India"}]})");
}

// The keys must be present, but their values may be empty. The second text lacks only
// "merchant_user_token" and is refused, unlike the reply records above, where a missing key leaves
// a field empty.
TEST(LoginRecordsTest, TheMerchantBodyRequiresAllItsKeysWhenRead) {
    EXPECT_TRUE(
        json().decode<VYNMerchantLoginVO>(R"({"body":"","merchant_id":"","merchant_user_token":""})"));
    EXPECT_FALSE(json().decode<VYNMerchantLoginVO>(R"({"body":"","merchant_id":"m"})"));
}

}  // namespace
}  // namespace vyn
