/*
 * Checks the text helpers: validators that answer with a reason, compound checks over sets of
 * them, prefix and separator handling, and Base64 with line breaks. A validator combines an
 * expression with an optional length range, and the cases pin down which of the two decides the
 * answer. The functions are called directly, without a fixture or shared state.
 */
#include <gtest/gtest.h>

#include "UIKit/String/StringExtensions.hpp"

namespace vyn {
namespace {

using V = StringValidator;
using R = ValidatorResponse;

TEST(Validators, AnswerWithLengthBoundsFirstThenTheWholeTextAgainstTheExpression) {
    struct Case {
        const char* text;
        StringValidator validator;
        ValidatorResponse expected;
    };
    // The length range is checked first, so empty text is an underflow for `numericOnly(1, 10)`
    // but plainly invalid for `email`, which has no range. An expression that does not compile,
    // like the one with the unclosed bracket, answers invalid. Lengths count characters and not
    // bytes: "ab" with an accent takes four bytes but is two characters, which is an underflow for
    // a minimum of 3.
    const Case cases[] = {
        {"", V::numericOnly(1, 10), R::underflow},
        {"", V::email(), R::invalid},
        {"", V::name(), R::invalid},
        {"12345678901", V::numericOnly(1, 10), R::overflow},
        {"1a2", V::numericOnly(1, 10), R::invalid},
        {"1234567890", V::numericOnly(1, 10), R::valid},
        {"ab", V::username(3, 20), R::underflow},
        {"abc defg", V::username(3, 20), R::valid},
        {"ab1c", V::username(3, 20), R::invalid},
        {"ab", V::anything(2, 5), R::valid},
        {"a b", V::anything(2, 5), R::invalid},
        {"   ", V::anything(2, 5), R::valid},
        {"1234567890", V::phone(), R::valid},
        {"123456789", V::phone(), R::invalid},
        {"12345678901", V::phone(), R::invalid},
        {"Sept", V::month(), R::valid},
        {"September", V::month(), R::valid},
        {"May", V::month(), R::valid},
        {"Ma", V::month(), R::valid},
        {"Sep", V::month(), R::invalid},
        {"jan", V::month(), R::invalid},
        {"ABCD0|23456", V::ifsc(), R::valid},
        {"ABCD012345", V::ifsc(), R::invalid},
        {"ABCD01234567", V::ifsc(), R::invalid},
        {"abc12", V::beginsWithAlphabet(), R::valid},
        {"12abc", V::beginsWithAlphabet(), R::invalid},
        {"ab12cd", V::beginsWithAlphabet(), R::invalid},
        {"a.b@c.de", V::email(), R::valid},
        {"9876543210", V::custom("^[0-9]{10}$"), R::valid},
        {"9876543210", V::custom("^[0-9{10}$"), R::invalid},
        // A letter with a combining accent is one character.
        {"e\xCC\x81", V::alphabetsOnly(1, 1), R::invalid},
        {"ab\xCC\x81", V::alphabetsOnly(3, 5), R::underflow},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(validate(c.text, c.validator), c.expected)
            << '"' << c.text << "\" against " << c.validator.regex();
    }
}

TEST(Validators, CompoundCheckReportsBoundsAsInvalidForAndAndIgnoresThemForOr) {
    // An empty set holds no validator that could object, and it counts as valid for either
    // operation.
    EXPECT_EQ(validate("12", StringValidatorSet{}, PredicateOperation::and_), R::valid);
    EXPECT_EQ(validate("12", StringValidatorSet{}, PredicateOperation::or_), R::valid);
    // "12" is shorter than 3, and `and_` turns that underflow into invalid. With `or_` the same
    // text passes on its digits alone, although `email` rejects it.
    EXPECT_EQ(validate("12", StringValidatorSet{V::numericOnly(3, 5)}, PredicateOperation::and_), R::invalid);
    EXPECT_EQ(validate("12", StringValidatorSet{V::numericOnly(3, 5), V::email()}, PredicateOperation::or_),
              R::valid);
    EXPECT_EQ(validate("123", StringValidatorSet{V::numericOnly(3, 5), V::alphaNumeric()},
                       PredicateOperation::and_),
              R::valid);
}

TEST(Validators, EqualityGoesByExpressionExceptForBoundedUsernameAndAnything) {
    // The bounds of `numericOnly` are not part of its expression, so they do not affect equality.
    // `username` and `anything` write theirs into the expression, which makes 20 and 21 different.
    EXPECT_EQ(V::numericOnly(1, 5), V::numericOnly(2, 9));
    EXPECT_NE(V::username(3, 20), V::username(3, 21));
    EXPECT_EQ(V::custom(V::email().regex()), V::email());
    EXPECT_EQ(V::username(2, 4).regex(), "^[a-zA-Z ]{2,4}$");
    EXPECT_EQ(V::anything(1, 3).regex(), "\\S{1,3}|\\s{1,3}");
    EXPECT_FALSE(V::email().lengthRange());
    // The set uses the same equality, so the second validator counts as a duplicate of the first
    // despite its other bounds.
    StringValidatorSet set{V::numericOnly(1, 5), V::numericOnly(2, 9)};
    EXPECT_EQ(set.size(), 1u);
}

TEST(TextUtilities, PrefixSeparatorsAndEmptiness) {
    // Only a prefix at the very start is removed, so "98+91" stays whole, and a text equal to the
    // prefix becomes empty.
    EXPECT_EQ(removePrefix("+919876", "+919876"), "");
    EXPECT_EQ(removePrefix("+919876", "+91"), "9876");
    EXPECT_EQ(removePrefix("98+91", "+91"), "98+91");
    EXPECT_EQ(removePrefix("abc", ""), "abc");
    // The raw value includes the spaces on both sides: one byte each plus three for the bullet
    // make 5. The bare bullet is therefore not recognised.
    EXPECT_EQ(String::separatorFromRaw(" \xE2\x80\xA2 "), String::Separator::dot);
    EXPECT_FALSE(String::separatorFromRaw("\xE2\x80\xA2"));
    EXPECT_EQ(String::rawValue(String::Separator::dot).size(), 5u);
    EXPECT_TRUE(hasValue(" "));
    EXPECT_FALSE(hasValue(String::defaultValue()));
}

TEST(Base64Password, BreaksLinesWithCarriageReturnLineFeedAfter64Characters) {
    // 48 bytes encode to 48 / 3 * 4 = 64 characters, exactly one full line, and no break follows
    // it. One more byte starts a second line after the carriage return and line feed.
    std::string line48(48, 'a');
    auto one = base64Password(line48);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->size(), 64u);
    EXPECT_EQ(one->find('\r'), std::string::npos);
    auto two = base64Password(line48 + "b");
    ASSERT_TRUE(two);
    EXPECT_EQ(two->substr(64, 2), "\r\n");
    EXPECT_EQ(two->substr(0, 64), *one);
    // Empty input gives an empty string, whereas bytes that are not valid UTF-8 give no result at
    // all.
    EXPECT_EQ(base64Password(""), "");
    EXPECT_EQ(base64Password("p\xC3\xA4ss"), "cMOkc3M=");
    EXPECT_FALSE(base64Password("\xFF"));
}

}  // namespace
}  // namespace vyn
