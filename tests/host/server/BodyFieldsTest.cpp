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
    EXPECT_EQ(streamed.object.dump(), R"({"sentAt":"now","batch":[],"context":{"batch":[9]},"more":[5]})");
}

TEST(BodyFieldsTest, BodiesThatAreNotAnObjectAreRefusedBeforeAnythingIsHandedOn) {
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

}  // namespace
}  // namespace vyn
