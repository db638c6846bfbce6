#include <gmock/gmock.h>

#include <string>

#include "foundation/Base64.hpp"
#include "foundation/StringFormat.hpp"
#include "foundation/TextCase.hpp"
#include "foundation/Utf16.hpp"

namespace vyn {
namespace {

TEST(Base64Test, EncodesRfc4648VectorsAndDecodesThemBack) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe", "//4="},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::encode(std::string_view(plain)), encoded);
        const auto decoded = Base64::decode(encoded);
        ASSERT_TRUE(decoded.has_value()) << encoded;
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), plain);
    }
}

TEST(Base64Test, SixtyFourCharacterLinesBreakWithCarriageReturnLineFeed) {
    const auto line = Base64::LineLength::lineLength64Characters;
    const std::string fortyEight(48, 'p');
    const std::string fortyNine(49, 'p');
    const std::string one = Base64::encode(fortyEight, line);
    EXPECT_EQ(one.size(), 64u);
    EXPECT_EQ(one.find('\r'), std::string::npos);

    const std::string two = Base64::encode(fortyNine, line);
    EXPECT_EQ(two.substr(0, 64), one);
    EXPECT_EQ(two.substr(64, 2), "\r\n");
    EXPECT_EQ(two.substr(66), "cA==");
    EXPECT_EQ(Base64::encode(std::string(96, 'p'), line).find("\r\n", 64), 64u);
    EXPECT_EQ(Base64::encode(std::string(96, 'p'), line).size(), 128u + 2u);
    EXPECT_EQ(Base64::encode(fortyNine, line, Base64::LineEnding::lineFeed).substr(64, 3), "\ncA");
}

TEST(Base64Test, DecodingRefusesWhatIsNotBase64) {
    for (const char* bad : {"Zg=", "Zg==Zg==", "Z===", "Zm9v\r\nYg==", "Zm 9v", "Zm9v!", "=Zm9"}) {
        EXPECT_EQ(Base64::decode(bad), std::nullopt) << bad;
    }
    const auto lenient = Base64::decode("Zm9v\r\nYg==", Base64::DecodingOptions::ignoreUnknownCharacters);
    ASSERT_TRUE(lenient.has_value());
    EXPECT_EQ(std::string(lenient->begin(), lenient->end()), "foob");
}

TEST(StringFormatTest, FillsPlaceholdersInOrder) {
    struct Case {
        const char* format;
        std::vector<FormatArgument> arguments;
        const char* text;
    };
    const Case cases[] = {
        {"Resend OTP in %@", {std::string("00:29")}, "Resend OTP in 00:29"},
        {"Otp was sent to %@ %@",
         {std::string("+91 98765"), std::string("edit")},
         "Otp was sent to +91 98765 edit"},
        {"%@ \u2022 %@", {std::string(""), std::string("")}, " \u2022 "},
        {"%@ Alerts", {std::int64_t{3}}, "3 Alerts"},
        {"%@", {2.5}, "2.5"},
        {"%@ literal %% and %@", {std::string("%@"), std::string("x")}, "%@ literal % and x"},
        {"%2$@ before %1$@", {std::string("a"), std::string("b")}, "b before a"},
        {"%d/%05.1f/%x/%s",
         {std::int64_t{-7}, 3.14159, std::int64_t{255}, std::string("t")},
         "-7/003.1/ff/t"},
        {"missing: %@ and %d.", {}, "missing:  and ."},
        {"unknown %k stays", {std::string("x")}, "unknown %k stays"},
        {"trailing %", {}, "trailing %"},
        {"huge %99999999d", {std::int64_t{1}}, "huge %99999999d"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatString(c.format, c.arguments), c.text) << c.format;
    }
}

TEST(TextCaseTest, CaseMappingAndCharacterCountFollowUnicode) {
    EXPECT_EQ(TextCase::capitalized("edit"), "Edit");
    EXPECT_EQ(TextCase::capitalized("hello wORLD"), "Hello World");
    EXPECT_EQ(TextCase::uppercased("stra\u00dfe"), "STRASSE");
    EXPECT_EQ(TextCase::uppercased("istanbul", Locale("tr_TR")), "\u0130STANBUL");
    EXPECT_EQ(TextCase::uppercased("istanbul"), "ISTANBUL");
    EXPECT_EQ(TextCase::lowercased("\u0130", Locale("tr_TR")), "i");
    EXPECT_EQ(TextCase::characterCount("e\u0301"), 1u);
    EXPECT_EQ(TextCase::characterCount("\U0001F1EE\U0001F1F3"), 1u);  // a flag
    EXPECT_EQ(TextCase::characterCount("ab\U0001F600"), 3u);
    EXPECT_EQ(TextCase::characterCount(""), 0u);
}

TEST(Utf16Test, CountsAndSlicesInUtf16Units) {
    const std::string text = "a\U0001F600b\u00e9";
    EXPECT_EQ(Utf16::length(text), 5u);
    EXPECT_EQ(Utf16::range(text, "b"), NSMakeRange(3, 1));
    EXPECT_TRUE(Utf16::range(text, "z").isNotFound());
    EXPECT_TRUE(Utf16::range(text, "").isNotFound());
    EXPECT_EQ(Utf16::substring(text, {1, 2}), "\U0001F600");
    EXPECT_EQ(Utf16::replacing(text, {1, 2}, "--"), "a--b\u00e9");
    EXPECT_EQ(Utf16::replacing(text, {4, 2}, "x"), std::nullopt);
    EXPECT_EQ(Utf16::toUtf8(Utf16::fromUtf8(text)), text);
    EXPECT_FALSE(Utf16::isValidUtf8("\xed\xa0\x80"));  // an encoded surrogate
    EXPECT_EQ(Utf16::fromUtf8("a\xff"), u"a\uFFFD");
    // A sequence cut short is one bad sequence, as the platform's strings read it.
    EXPECT_EQ(Utf16::fromUtf8("a\xe2\x82z"), u"a\uFFFDz");
    EXPECT_EQ(Utf16::length("a\xe2\x82z"), 3u);
    EXPECT_FALSE(Utf16::isValidUtf8("a\xe2\x82"));
    EXPECT_EQ(Utf16::toUtf8(std::u16string(1, u'\xD800')), "\uFFFD");
}

}  // namespace
}  // namespace vyn
