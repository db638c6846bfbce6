// The drawing geometry of the score bar and the gauges, as pure functions.

#include <gmock/gmock.h>

#include "Live/LifetimeScore/ArcSegment.hpp"
#include "Live/LifetimeScore/ZArcLifeTimeProgressBar.hpp"
#include "Live/LifetimeScore/ZArcProgressBar.hpp"
#include "Live/TripScore/BarViewData.hpp"
#include "Live/TripScore/SubDivisionScaleView.hpp"

namespace vyn::test {
namespace {

// Takes the lower bound first so that bands read naturally in the tests; the BarViewData
// constructor wants the upper one first.
BarViewData band(int low, int high) {
    return BarViewData(high, low, "", UIColor::red());
}

TEST(ScoreBarGeometryTest, BandsShareTheWidthByInterval) {
    using testing::DoubleNear;
    using testing::ElementsAre;
    // The intervals 20, 60 and 20 add up to 100, so the middle band gets 60/100 of 300, which is
    // 180.
    EXPECT_THAT(BarViewData::bandWidths({band(0, 20), band(20, 80), band(80, 100)}, 300),
                ElementsAre(DoubleNear(60, 1e-9), DoubleNear(180, 1e-9), DoubleNear(60, 1e-9)));
    // A band running backwards takes no room instead of eating into its neighbours.
    EXPECT_THAT(BarViewData::bandWidths({band(0, 50), band(60, 40), band(50, 100)}, 100),
                ElementsAre(DoubleNear(50, 1e-9), DoubleNear(0, 1e-9), DoubleNear(50, 1e-9)));
    // With intervals that add up to zero there is nothing to share the width by, so the result is
    // empty and not a list of zeros.
    EXPECT_TRUE(BarViewData::bandWidths({band(0, 0), band(7, 7)}, 300).empty());
    EXPECT_TRUE(BarViewData::bandWidths({}, 300).empty());
}

TEST(ScoreBarGeometryTest, BoundTextsAreLowerCapsThenTheLastUpperCap) {
    EXPECT_EQ(BarViewData::intervalPoints({band(0, 100)}), (std::vector<std::string>{"0", "100"}));
    // Three bands give four texts: the lower bounds 0, 40 and 70, then the upper bound 100 of the
    // last band.
    EXPECT_EQ(BarViewData::intervalPoints({band(0, 40), band(40, 70), band(70, 100)}),
              (std::vector<std::string>{"0", "40", "70", "100"}));
    EXPECT_TRUE(BarViewData::intervalPoints({}).empty());
}

TEST(ScoreBarGeometryTest, PointerCentreStandsAtTheScoreShare) {
    struct Case {
        int score;
        bool leftToRight;
        CGFloat x;
    };
    // The x is the pointer's leading edge: the score's share of 300 less half the pointer width of
    // 24. Score 30 gives 90 - 12 = 78, or 210 - 12 = 198 from the right. Score 150 gives 450 - 12
    // = 438, so the position is not held to the bar.
    for (const auto& row : {Case{0, true, -12}, Case{100, true, 288}, Case{30, true, 78},
                            Case{30, false, 198}, Case{150, true, 438}}) {
        EXPECT_DOUBLE_EQ(SubDivisionScaleView::pointerPosition(row.score, 300, 24, row.leftToRight), row.x)
            << row.score << (row.leftToRight ? " ltr" : " rtl");
    }
}

TEST(GradientArcGeometryTest, SegmentsCoverTheSpanWithEvenColourSteps) {
    const auto full = ArcSegment::chain(135, 405, UIColor(0, 0, 0, 1), UIColor(1, 1, 1, 1));
    // The span of 405 - 135 = 270 degrees is cut into one segment per degree.
    ASSERT_EQ(full.size(), 270U);
    EXPECT_DOUBLE_EQ(full.front().from, 135);
    EXPECT_DOUBLE_EQ(full.back().to, 405);
    EXPECT_EQ(full.front().color, UIColor(0, 0, 0, 1));
    EXPECT_EQ(full.back().color, UIColor(1, 1, 1, 1));

    // A span of 2.7 degrees holds two whole degrees, so it becomes two segments of 2.7 / 2 = 1.35
    // degrees, and the last one still reaches the end colour.
    const auto short_ = ArcSegment::chain(135, 137.7, UIColor::green(), UIColor::red());
    ASSERT_EQ(short_.size(), 2U);
    EXPECT_NEAR(short_[0].to - short_[0].from, 1.35, 1e-9);
    EXPECT_EQ(short_[1].color, UIColor::red());
}

TEST(GradientArcGeometryTest, TinyEmptyAndBackwardSpansAreSafe) {
    const auto single = ArcSegment::chain(10, 11.5, UIColor::green(), UIColor::red());
    ASSERT_EQ(single.size(), 1U);
    // A single segment is both first and last; it takes the start colour.
    EXPECT_EQ(single[0].color, UIColor::green());
    EXPECT_TRUE(ArcSegment::chain(135, 135, UIColor::green(), UIColor::red()).empty());
    // Less than one whole degree gives no segment, the same as an empty or backward span.
    EXPECT_TRUE(ArcSegment::chain(135, 135.9, UIColor::green(), UIColor::red()).empty());
    EXPECT_TRUE(ArcSegment::chain(135, 100, UIColor::green(), UIColor::red()).empty());
}

TEST(ArcGaugeGeometryTest, ProgressMapsOntoTheTrackAndIsHeldToIt) {
    const ZArcProgressBar weekly;
    const ZArcLifeTimeProgressBar lifetime;
    struct Case {
        int progress;
        CGFloat weeklyEnd;
        CGFloat lifetimeEnd;
    };
    // The weekly track runs from 135 to 405, 2.7 degrees per point, so 1 gives 137.7. The lifetime
    // track runs from 131 to 409, 2.78 per point, so 1 gives 133.78. Both stand at 270 for 50, and
    // values outside 0 to 100 stop at the track's ends.
    for (const auto& row : {Case{0, 135, 131}, Case{1, 137.7, 133.78}, Case{50, 270, 270},
                            Case{100, 405, 409}, Case{1'000'000, 405, 409}, Case{-20, 135, 131}}) {
        EXPECT_NEAR(weekly.endAngle(row.progress), row.weeklyEnd, 1e-9) << row.progress;
        EXPECT_NEAR(lifetime.endAngle(row.progress), row.lifetimeEnd, 1e-9) << row.progress;
    }
}

}  // namespace
}  // namespace vyn::test
