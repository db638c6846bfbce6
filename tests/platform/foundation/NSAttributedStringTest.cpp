#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "foundation/NSMutableAttributedString.hpp"

namespace vyn {
namespace {

using Keys = NSAttributedString::Keys;

// Stands in for a UI kit colour: a type Foundation does not know.
struct Colour {
    double red = 0;
    bool operator==(const Colour&) const = default;
};

const Colour kGreen{0.2};
const Colour kRed{0.9};

TEST(NSAttributedStringTest, RangesCountUtf16UnitsAcrossCharactersOutsideTheBmp) {
    // "😀" is two UTF-16 units; "é" one.
    NSMutableAttributedString text("\U0001F600 Resend OTP in 00:29 \u00e9");
    EXPECT_EQ(text.length(), 24u);
    const NSRange time = text.range("00:29");
    EXPECT_EQ(time, NSMakeRange(17, 5));

    ASSERT_TRUE(text.addAttribute(Keys::foregroundColor, kGreen, {0, text.length()}));
    ASSERT_TRUE(text.addAttribute(Keys::foregroundColor, kRed, time));
    ASSERT_TRUE(text.addAttribute(Keys::kern, 1.0, {0, 2}));

    EXPECT_EQ(*text.attribute<Colour>(Keys::foregroundColor, 16), kGreen);
    EXPECT_EQ(*text.attribute<Colour>(Keys::foregroundColor, 17), kRed);
    EXPECT_EQ(*text.attribute<Colour>(Keys::foregroundColor, 21), kRed);
    EXPECT_EQ(*text.attribute<Colour>(Keys::foregroundColor, 22), kGreen);
    EXPECT_EQ(*text.attribute<double>(Keys::kern, 1), 1.0);
    EXPECT_EQ(text.attribute<double>(Keys::kern, 2), nullptr);
    EXPECT_EQ(text.attributedSubstring(time)->string(), "00:29");
    EXPECT_EQ(text.attributedSubstring({0, 2})->string(), "\U0001F600");
}

TEST(NSAttributedStringTest, RunsSplitAndMergeSoEqualNeighboursAreOneRun) {
    NSMutableAttributedString text("abcdef");
    text.addAttribute(Keys::underlineStyle, std::int64_t{1}, {1, 2});
    text.addAttribute(Keys::underlineStyle, std::int64_t{1}, {3, 2});
    ASSERT_EQ(text.runs().size(), 3u);
    EXPECT_EQ(text.runs()[1].range, NSMakeRange(1, 4));

    NSRange effective;
    text.attributes(2, &effective);
    EXPECT_EQ(effective, NSMakeRange(1, 4));
    text.attributes(6, &effective);
    EXPECT_TRUE(effective.isNotFound());

    text.removeAttribute(Keys::underlineStyle, {0, 6});
    ASSERT_EQ(text.runs().size(), 1u);
    EXPECT_EQ(text, NSMutableAttributedString("abcdef"));
}

TEST(NSAttributedStringTest, AttributeEffectiveRangeSpansRunsThatDifferElsewhere) {
    NSMutableAttributedString text("abcdef");
    text.addAttribute(Keys::foregroundColor, kRed, {0, 4});
    text.addAttribute(Keys::kern, 2.0, {2, 4});
    NSRange effective;
    ASSERT_NE(text.attribute(Keys::foregroundColor, 1, &effective), nullptr);
    EXPECT_EQ(effective, NSMakeRange(0, 4));
    EXPECT_EQ(text.attribute(Keys::kern, 0, &effective), nullptr);
    EXPECT_EQ(effective, NSMakeRange(0, 2));

    std::vector<std::pair<bool, NSRange>> stretches;
    text.enumerateAttribute(Keys::foregroundColor, {1, 5}, [&](const AnyValue* value, NSRange range) {
        stretches.emplace_back(value != nullptr, range);
    });
    EXPECT_THAT(stretches, testing::ElementsAre(std::pair(true, NSMakeRange(1, 3)),
                                                std::pair(false, NSMakeRange(4, 2))));
}

TEST(NSAttributedStringTest, EditsKeepAttributesWhereThePlatformKeepsThem) {
    NSMutableAttributedString text("Otp was sent to ");
    text.addAttribute(Keys::foregroundColor, kGreen, {0, text.length()});
    NSAttributedString edit("edit", {{Keys::foregroundColor, kRed}, {Keys::underlineStyle, std::int64_t{1}}});
    text.append(edit);
    EXPECT_EQ(text.string(), "Otp was sent to edit");
    EXPECT_EQ(*text.attribute<std::int64_t>(Keys::underlineStyle, 16), 1);

    // Typed text takes the attributes of the character it replaces, or of the one before.
    ASSERT_TRUE(text.replaceCharacters({0, 3}, "OTP \U0001F4E9"));
    EXPECT_EQ(text.string(), "OTP \U0001F4E9 was sent to edit");
    EXPECT_EQ(*text.attribute<Colour>(Keys::foregroundColor, 5), kGreen);
    ASSERT_TRUE(text.replaceCharacters({text.length(), 0}, "!"));
    EXPECT_EQ(*text.attribute<Colour>(Keys::foregroundColor, text.length() - 1), kRed);

    ASSERT_TRUE(text.deleteCharacters({4, 2}));
    EXPECT_EQ(text.string(), "OTP  was sent to edit!");
    ASSERT_TRUE(text.insert(NSAttributedString(">"), 0));
    EXPECT_EQ(text.attribute(Keys::foregroundColor, 0), nullptr);
    EXPECT_EQ(text.range("edit"), NSMakeRange(18, 4));
}

TEST(NSAttributedStringTest, RangesOutsideTheTextChangeNothing) {
    NSMutableAttributedString text("ab\U0001F600");
    const NSMutableAttributedString before = text;
    EXPECT_FALSE(text.addAttribute(Keys::kern, 1.0, {3, 2}));
    EXPECT_FALSE(text.addAttribute(Keys::kern, 1.0, {NSRange::NSNotFound, 1}));
    EXPECT_FALSE(text.setAttributes({}, {5, 0}));
    EXPECT_FALSE(text.removeAttribute(Keys::kern, {0, 5}));
    EXPECT_FALSE(text.replaceCharacters({2, 3}, "x"));
    EXPECT_FALSE(text.insert(NSAttributedString("x"), 5));
    EXPECT_EQ(text, before);
    EXPECT_EQ(text.attributedSubstring({4, 1}), std::nullopt);
    EXPECT_TRUE(text.range("").isNotFound());
    EXPECT_EQ(text.attribute(Keys::kern, 99), nullptr);
}

TEST(NSAttributedStringTest, ValuesOfTypesWithoutEqualityCompareByIdentity) {
    struct Opaque {
        int id;
    };
    const AnyValue boxed = Opaque{1};
    NSMutableAttributedString a("xy");
    a.addAttribute(Keys::paragraphStyle, boxed, {0, 1});
    a.addAttribute(Keys::paragraphStyle, boxed, {1, 1});
    EXPECT_EQ(a.runs().size(), 1u);  // the same box: one run
    NSMutableAttributedString b("xy");
    b.addAttribute(Keys::paragraphStyle, Opaque{1}, {0, 2});
    EXPECT_NE(a, b);
    EXPECT_EQ(a.attribute<Opaque>(Keys::paragraphStyle, 0)->id, 1);
    EXPECT_EQ(a.attribute<Colour>(Keys::paragraphStyle, 0), nullptr);
    EXPECT_EQ(AnyValue(2.5).numberValue(), 2.5);
    EXPECT_EQ(AnyValue(std::int64_t{3}).numberValue(), 3.0);
    EXPECT_EQ(AnyValue(true).numberValue(), std::nullopt);
}

}  // namespace
}  // namespace vyn
