// What the lifetime tab derives from the lifetime block.

#include <gmock/gmock.h>

#include "HomeReplies.hpp"
#include "Live/LifetimeScore/VYNLifetimeScoreVM.hpp"
#include "UIKit/Helper/ImageConfig.hpp"
#include "app/UIKit/Screens/ScreenTest.hpp"

namespace vyn::test {
namespace {

// Splices a lifetime block into a minimal home reply, parses it and builds the view model from the
// result, so the tests cover parsing and derivation together. If no reply comes back, the model is
// built from a null block, which makes a malformed block look like a missing one. The table-driven
// test compares plain values and the empty state, another reads the canned reply, and the image
// test compares image files for tips with and without their codes.
VYNLifetimeScoreVM viewModelFor(const std::string& lifetimeJson) {
    const auto reply = homeReply(R"({"lifetime_score":)" + lifetimeJson + "}");
    return VYNLifetimeScoreVM(reply ? reply->lifetimeScore() : nullptr);
}

struct LifetimeCase {
    const char* name;
    // Pasted into the reply as raw JSON, so it must be a complete JSON value: the text null gives
    // a JSON null, not a string.
    std::string block;
    // The empty state goes away only when the block carries both a score and a tips list. A score
    // of 0 and an empty list both count as present.
    bool empty;
    int score;
    int weekly;
    // Compared as text: a missing value reads "0", while an empty string in the reply stays empty.
    std::string kilometers;
    std::string trips;
    int tips;
};

class LifetimeValuesTest : public testing::TestWithParam<LifetimeCase> {};

TEST_P(LifetimeValuesTest, ValuesAndEmptyStateFollowTheBlock) {
    const auto& row = GetParam();
    const auto viewModel = viewModelFor(row.block);
    EXPECT_EQ(viewModel.showEmptyView(), row.empty);
    EXPECT_EQ(viewModel.score(), row.score);
    EXPECT_EQ(viewModel.weeklyScore(), row.weekly);
    EXPECT_EQ(viewModel.kilometers(), row.kilometers);
    EXPECT_EQ(viewModel.trips(), row.trips);
    EXPECT_EQ(viewModel.numberOfEvents(), row.tips);
}

// The name of each row becomes part of the test's name, so it must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Blocks, LifetimeValuesTest,
    testing::Values(
        LifetimeCase{"NoBlock", "null", true, 0, 0, "0", "0", 0},
        LifetimeCase{"ZeroScoreEmptyTips", R"({"score":0,"performance_tips":[]})", false, 0, 0, "0", "0", 0},
        LifetimeCase{"TipsWithoutScore", R"({"performance_tips":[{},{}]})", true, 0, 0, "0", "0", 2},
        LifetimeCase{"ScoreWithoutTipsList", R"({"score":40,"week_score":70})", true, 40, 70, "0", "0", 0},
        LifetimeCase{"EmptyKmsStaysEmpty", R"({"score":5,"kms":"","trips":"3","performance_tips":[]})", false,
                     5, 0, "", "3", 0},
        LifetimeCase{"HugeScoresPassUnclamped", R"({"score":100000,"week_score":-5,"performance_tips":[]})",
                     false, 100000, -5, "0", "0", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LifetimeViewModelTest, CannedReplyGivesTheGaugesAndTips) {
    const auto reply = homeReply(cannedHomeReply());
    ASSERT_NE(reply, nullptr);
    const VYNLifetimeScoreVM viewModel(reply->lifetimeScore());
    EXPECT_FALSE(viewModel.showEmptyView());
    EXPECT_EQ(viewModel.score(), 67);
    EXPECT_EQ(viewModel.weeklyScore(), 90);
    EXPECT_EQ(viewModel.kilometers(), "50000");
    EXPECT_EQ(viewModel.trips(), "4");
    EXPECT_EQ(viewModel.numberOfEvents(), 3);
}

// The images come from the resource bundle: without it every image would be missing and compare equal.
class LifetimeImagesTest : public ScreenTest {};

TEST_F(LifetimeImagesTest, TipWithoutTypeOrCategoryHasNoImageButKeepsItsTexts) {
    ASSERT_TRUE(imageFile(ImageConfig::brakesPrimary())) << "the resource bundle is in place";
    // The first tip carries every field and the second only a title, so each missing field can be
    // checked against a present one. The first IndexPath argument is the tip's row.
    const auto viewModel = viewModelFor(R"({"score":1,"performance_tips":[
        {"title":"Brake early","description":"Gently","alert_type":"HARD_BRAKING","category":"BAD"},
        {"title":"Keep going"}]})");
    EXPECT_EQ(imageFile(viewModel.eventImage(IndexPath(0, 0))), imageFile(ImageConfig::brakesPrimary()));
    EXPECT_EQ(imageFile(viewModel.categoryImage(IndexPath(0, 0))), imageFile(ImageConfig::dislike()));
    // There is no file to compare here, so the returned image itself must be null.
    EXPECT_EQ(viewModel.eventImage(IndexPath(1, 0)), nullptr);
    EXPECT_EQ(viewModel.categoryImage(IndexPath(1, 0)), nullptr);
    EXPECT_EQ(viewModel.title(IndexPath(1, 0)), "Keep going");
    EXPECT_EQ(viewModel.subtitle(IndexPath(1, 0)), "");
}

}  // namespace
}  // namespace vyn::test
