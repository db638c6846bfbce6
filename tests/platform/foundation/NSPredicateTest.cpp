#include <gmock/gmock.h>

#include <string>

#include "foundation/NSPredicate.hpp"

namespace vyn {
namespace {

TEST(NSPredicateTest, MatchesTheWholeTextWithIcuSyntax) {
    struct Case {
        const char* pattern;
        const char* text;
        bool matches;
    };
    const Case cases[] = {
        {"^[0-9]{10}$", "9876543210", true},
        {"^[0-9]{10}$", "987654321", false},
        {"[0-9]{10}", "98765432101", false},  // no anchors, still the whole text
        {"[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,4}", "ann.lee@mail.example.com", true},
        {"[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,4}", "x ann@example.com", false},
        {"^\\d{10}$", "\u0669\u0668\u0667\u0666\u0665\u0664\u0663\u0662\u0661\u0660",
         true},  // Unicode digits
        {"\\S{2,5}|\\s{2,5}", "a b", false},
        {"\\S{2,5}|\\s{2,5}", "   ", true},
        {"^[a-zA-Z ]+$", "Ann", true},
        {"^[a-zA-Z ]+$", "ann", true},
        {"^[A-Z]+$", "ann", false},  // case-sensitive
        {"[A-Z|a-z|0-9]{11}$", "ABCD|123456", true},
        {"(?:Jan(?:uary)?|May?|Sept(?:ember)?)$", "Ma", true},
        {"(?:Jan(?:uary)?|May?|Sept(?:ember)?)$", "Sep", false},
        {"", "", true},
        {"", "a", false},
        {".*", "\U0001F600", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NSPredicate::matches(c.pattern).evaluate(c.text), c.matches)
            << c.pattern << " / " << c.text;
    }
}

TEST(NSPredicateTest, BadPatternsAndBadTextNeverMatch) {
    for (const char* pattern : {"(", "[a-", "*", "\\", "a{2,1}", "\xff"}) {
        EXPECT_FALSE(NSPredicate::matches(pattern).evaluate("(")) << pattern;
    }
    EXPECT_FALSE(NSPredicate::matches(".*").evaluate("\xc3\x28"));
}

TEST(NSPredicateTest, CatastrophicBacktrackingTimesOutAsNoMatch) {
    const std::string text(64, 'a');
    EXPECT_FALSE(NSPredicate::matches("(a+)+b").evaluate(text));
    EXPECT_FALSE(NSPredicate::matches("(a|aa)*c").evaluate(text));
    // The matcher is still fine afterwards.
    EXPECT_TRUE(NSPredicate::matches("(a+)+").evaluate(text));
}

TEST(NSPredicateTest, CompoundPredicatesCombineTheirParts) {
    const auto digits = NSPredicate::matches("^[0-9]+$");
    const auto email = NSPredicate::matches("[A-Za-z]+@[A-Za-z]+\\.[A-Za-z]{2,4}");
    EXPECT_TRUE(NSPredicate::orPredicate({digits, email}).evaluate("12"));
    EXPECT_FALSE(NSPredicate::andPredicate({digits, email}).evaluate("12"));
    EXPECT_TRUE(NSPredicate::andPredicate({digits, NSPredicate::matches("\\d{2}")}).evaluate("12"));
    EXPECT_TRUE(NSPredicate::andPredicate({}).evaluate("anything"));
    EXPECT_FALSE(NSPredicate::orPredicate({}).evaluate("anything"));
}

}  // namespace
}  // namespace vyn
