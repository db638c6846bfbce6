#include <gmock/gmock.h>

#include <string>
#include <string_view>

#include "json/JsonDocument.hpp"

namespace vyn {
namespace {

JsonDocument parsed(std::string_view text) {
    auto document = JsonDocument::parse(text);
    EXPECT_TRUE(document.ok()) << text << ": " << (document.ok() ? "" : document.error().description());
    if (!document.ok()) {
        return JsonDocument::parse("null").value();
    }
    return std::move(document).value();
}

struct ScalarCase {
    std::string_view text;  // the value of key "v"
    JsonType type;
    std::string_view expectedText;
    bool quoted;
};

class JsonDocumentScalarTest : public testing::TestWithParam<ScalarCase> {};

TEST_P(JsonDocumentScalarTest, ScalarKeepsItsTextKindAndQuoting) {
    const ScalarCase& c = GetParam();
    const std::string text = "{\"v\":" + std::string(c.text) + "}";
    const JsonDocument document = parsed(text);
    const JsonValue* value = document.root().find("v");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->type(), c.type);
    EXPECT_EQ(value->text(), c.expectedText);
    EXPECT_EQ(value->isQuoted(), c.quoted);
}

INSTANTIATE_TEST_SUITE_P(
    Scalars, JsonDocumentScalarTest,
    testing::Values(
        ScalarCase{"1018", JsonType::number, "1018", false},
        ScalarCase{"-0.5e+3", JsonType::number, "-0.5e+3", false},
        ScalarCase{"\"1018\"", JsonType::string, "1018", true},
        ScalarCase{"true", JsonType::boolean, "true", false},
        ScalarCase{"\"false\"", JsonType::string, "false", true},
        ScalarCase{"null", JsonType::null, "null", false},
        ScalarCase{"\"null\"", JsonType::string, "null", true},
        ScalarCase{"hello", JsonType::string, "hello", false},
        ScalarCase{"01", JsonType::string, "01", false}, ScalarCase{"+1", JsonType::string, "+1", false},
        ScalarCase{"1.", JsonType::string, "1.", false}, ScalarCase{"NaN", JsonType::string, "NaN", false},
        ScalarCase{"\"\"", JsonType::string, "", true},
        ScalarCase{"\"a\\\"b\\\\c\\/d\\n\\t\\r\\b\\f\"", JsonType::string, "a\"b\\c/d\n\t\r\b\f", true},
        ScalarCase{"\"\\u00e9\\u20AC\"", JsonType::string, "\u00e9\u20ac", true},
        ScalarCase{"\"\\ud83d\\ude00\"", JsonType::string, "\U0001F600", true},
        ScalarCase{"\"\\ud83d!\"", JsonType::string, "\ufffd!", true},  // lone surrogate
        ScalarCase{"\"\\ude00\"", JsonType::string, "\ufffd", true},
        ScalarCase{"\"tab\there\"", JsonType::string, "tab\there", true}));

TEST(JsonDocumentTest, IllFormedUtf8ReadsWithEachBadSequenceReplaced) {
    const struct {
        std::string_view what;
        std::string_view bytes;
        std::string_view expected;
    } cases[] = {
        {"valid text stays", "caf\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", "caf\u00e9\u20ac\U0001F600"},
        {"stray continuation byte",
         "a\x80"
         "b",
         "a\ufffdb"},
        {"byte that never starts a sequence", "\xffx\xc1", "\ufffdx\ufffd"},
        {"truncated sequence is one replacement", "\xe2\x82-", "\ufffd-"},
        {"truncated at the end", "ok\xf0\x9f\x98", "ok\ufffd"},
        {"overlong form", "\xe0\x80\xaf", "\ufffd\ufffd\ufffd"},
        {"encoded surrogate", "\xed\xa0\x80", "\ufffd\ufffd\ufffd"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\ufffd\ufffd\ufffd\ufffd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bytes(c.bytes);
        // Quoted and bare texts, and keys, all come out valid.
        const JsonDocument document =
            parsed("{\"q\":\"" + bytes + "\",\"b\":" + bytes + ",\"" + bytes + "\":1}");
        const JsonValue& root = document.root();
        EXPECT_EQ(root.find("q")->text(), c.expected);
        EXPECT_EQ(root.find("b")->text(), c.expected);
        EXPECT_EQ(root.members()[2].key, c.expected);
    }
}

TEST(JsonDocumentTest, UnquotedKeysAndTextsReadLikeQuotedOnes) {
    const JsonDocument document = parsed("{ status : 1 , msg : ok, nested: {error_code: 1018} }");
    const JsonValue& root = document.root();
    ASSERT_TRUE(root.isObject());
    ASSERT_EQ(root.members().size(), 3U);
    EXPECT_EQ(root.members()[0].key, "status");
    EXPECT_EQ(root.find("msg")->text(), "ok");
    EXPECT_FALSE(root.find("msg")->isQuoted());
    EXPECT_EQ(root.find("nested")->find("error_code")->text(), "1018");
}

TEST(JsonDocumentTest, RepeatedKeyKeepsEveryMemberAndFindsTheLast) {
    const JsonDocument document = parsed(R"({"a":1,"b":2,"a":{"x":[]}})");
    EXPECT_EQ(document.root().members().size(), 3U);
    const JsonValue* a = document.root().find("a");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isObject());
    EXPECT_EQ(document.root().find("A"), nullptr);  // keys are case-sensitive
}

TEST(JsonDocumentTest, NestedContainersKeepOrderAndSizes) {
    const JsonDocument document = parsed(R"({"list":[1,[2,3],{},[],{"k":"v"}],"after":true})");
    const JsonValue* list = document.root().find("list");
    ASSERT_NE(list, nullptr);
    const auto elements = list->elements();
    ASSERT_EQ(elements.size(), 5U);
    EXPECT_EQ(elements[0].text(), "1");
    ASSERT_EQ(elements[1].elements().size(), 2U);
    EXPECT_EQ(elements[1].elements()[1].text(), "3");
    EXPECT_TRUE(elements[2].isObject());
    EXPECT_TRUE(elements[2].members().empty());
    EXPECT_TRUE(elements[3].isArray());
    EXPECT_EQ(elements[4].find("k")->text(), "v");
    EXPECT_EQ(document.root().find("after")->type(), JsonType::boolean);
}

TEST(JsonDocumentTest, AnyValueMayBeTheRoot) {
    EXPECT_TRUE(parsed("[1,2]").root().isArray());
    EXPECT_EQ(parsed(" 42 ").root().text(), "42");
    EXPECT_EQ(parsed("word").root().text(), "word");
}

TEST(JsonDocumentTest, DeepNestingNeedsNoStack) {
    constexpr int depth = 200000;
    const std::string text = std::string(depth, '[') + std::string(depth, ']');
    const JsonDocument document = parsed(text);
    const JsonValue* value = &document.root();
    int levels = 0;
    while (value->isArray() && !value->elements().empty()) {
        value = &value->elements()[0];
        ++levels;
    }
    EXPECT_EQ(levels, depth - 1);
}

TEST(JsonDocumentTest, ViewsSurviveMovingTheDocument) {
    auto document = JsonDocument::parse(R"({"k":"v\n"})");
    ASSERT_TRUE(document.ok());
    JsonDocument moved = std::move(document).value();
    EXPECT_EQ(moved.root().find("k")->text(), "v\n");
}

class JsonDocumentRejectTest : public testing::TestWithParam<std::string_view> {};

TEST_P(JsonDocumentRejectTest, MalformedTextFailsWithoutQuotingIt) {
    const auto document = JsonDocument::parse(GetParam());
    ASSERT_FALSE(document.ok()) << GetParam();
    EXPECT_THAT(document.error().message, testing::HasSubstr("offset"));
    EXPECT_THAT(document.error().message, testing::Not(testing::HasSubstr("secret")));
}

INSTANTIATE_TEST_SUITE_P(Malformed, JsonDocumentRejectTest,
                         testing::Values("", "   \n", "{", "{\"a\"", "{\"a\":", "{\"a\":1", "{\"a\" 1}",
                                         "{\"a\":1,}", "[1,]", "[1 2]", "{,}", "{:1}", "{\"a\":}", "[,1]",
                                         "{}}", "{} x", "{}{}", "{\"a\":\"secret",
                                         "{\"a\":\"bad \\x escape\"}", "{\"a\":\"\\u12\"}",
                                         "{\"a\":\"\\u12G4 secret\"}", "{\"a\":\"x\\", "]", "}",
                                         "{\"v\":12:30}", "{\"a\":[}", "{\"a\":{]}"));

TEST(JsonDocumentTest, SyntaxErrorNamesTheOffset) {
    const auto document = JsonDocument::parse("{\"a\":1 \"b\":2}");
    ASSERT_FALSE(document.ok());
    EXPECT_EQ(document.error().message, "expected ',' or '}' (offset 7)");
}

}  // namespace
}  // namespace vyn
