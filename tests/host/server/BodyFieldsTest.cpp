/*
 * Checks how BodyFields::object reads a request body, both as a whole and with a list key whose
 * elements go to a callback one at a time. The stream helper gathers the elements handed on, the
 * object that is left and whether BadRequest was thrown, so a test can compare all three. The
 * nesting cases run through both forms, which must refuse the same bodies.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "server/BadRequest.hpp"
#include "server/BodyFields.hpp"

namespace vyn {
namespace {

using Json = BodyFields::Json;

struct Streamed {
    std::vector<std::string> elements;
    Json object;
    bool refused = false;
};

Streamed stream(const std::string& text) {
    Streamed result;
    try {
        // When this throws, the assignment never happens, so object stays null, while elements
        // handed on before the throw remain in the result.
        result.object = BodyFields::object(
            text, "batch", [&](const Json& element) { result.elements.push_back(element.dump()); });
    } catch (const BadRequest&) {
        result.refused = true;
    }
    return result;
}

TEST(BodyFieldsTest, TheListsElementsAreHandedOnInOrderAndTheRestIsKept) {
    const auto streamed = stream(
        R"({"sentAt":"now","batch":[{"event":"a","tags":["x"]},2,[3,{"b":4}]],"context":{"batch":[9]},"more":[5]})");

    ASSERT_FALSE(streamed.refused);
    EXPECT_THAT(streamed.elements,
                testing::ElementsAre(R"({"event":"a","tags":["x"]})", "2", R"([3,{"b":4}])"));
    // The streamed list stays behind as an empty array, and the batch inside context is untouched
    // because only the top-level key counts. The keys must also keep the order of the body.
    EXPECT_EQ(streamed.object.dump(), R"({"sentAt":"now","batch":[],"context":{"batch":[9]},"more":[5]})");
}

TEST(BodyFieldsTest, BodiesThatAreNotAnObjectAreRefusedBeforeAnythingIsHandedOn) {
    // The first text breaks off inside its second element, so even the complete first element must
    // not be handed on.
    for (const std::string text :
         {R"({"batch":[{"event":"a"},{"event":)", R"([{"batch":[1]}])", "", "null"}) {
        const auto streamed = stream(text);
        EXPECT_TRUE(streamed.refused) << text;
        EXPECT_TRUE(streamed.elements.empty()) << text;
    }
}

TEST(BodyFieldsTest, AListKeyHoldingSomethingElseHandsNothingOn) {
    for (const std::string text :
         {R"({"batch":{"event":"a"}})", R"({"batch":null})", R"({"sentAt":"now"})"}) {
        const auto streamed = stream(text);
        EXPECT_FALSE(streamed.refused) << text;
        EXPECT_TRUE(streamed.elements.empty()) << text;
        EXPECT_EQ(streamed.object, Json::parse(text)) << text;
    }
}

// `levels` lists inside one another, the innermost holding `innermost`.
std::string lists(int levels, const std::string& innermost = "1") {
    // For example, lists(2, "7") gives [[7]].
    return std::string(levels, '[') + innermost + std::string(levels, ']');
}

TEST(BodyFieldsTest, NestingIsRefusedPastTheLimitByBothReadings) {
    constexpr int kLimit = BodyFields::kMaxNesting;
    const std::string manyBrackets(1000, '[');
    struct Case {
        const char* name;
        std::string text;
        bool refused;
    };
    // The outer object is a level too, so kLimit - 1 lists just reach the limit and kLimit lists
    // pass it. The bracket text holds an escaped quote followed by another bracket, which must not
    // end the string early. In the last case the two lists together exceed the limit, but neither
    // does so alone.
    const Case cases[] = {
        {"at the limit", R"({"batch":)" + lists(kLimit - 1) + "}", false},
        {"one level past it", R"({"batch":)" + lists(kLimit) + "}", true},
        {"past it in a body that is not JSON", std::string(100'000, '{'), true},
        {"brackets in texts do not count",
         R"({"batch":)" + lists(kLimit - 1, '"' + manyBrackets + R"(\"[")") + "}", false},
        {"closed levels do not count",
         R"({"a":)" + lists(kLimit - 1) + R"(,"batch":)" + lists(kLimit - 1) + "}", false},
    };
    for (const auto& [name, text, refused] : cases) {
        SCOPED_TRACE(name);
        std::string reason;
        try {
            BodyFields::object(text);
        } catch (const BadRequest& refusal) {
            reason = refusal.what();
        }
        EXPECT_EQ(!reason.empty(), refused) << reason;
        EXPECT_EQ(stream(text).refused, refused);
        if (refused) {
            // The run of bare braces is not JSON either, so matching this message shows that the
            // nesting check comes before any syntax error.
            EXPECT_EQ(reason, "The body must not nest more than 256 lists and objects inside one another.");
        }
    }
}

}  // namespace
}  // namespace vyn
