/*
 * Feeds made-up drives to ScoringRules and checks the distance, alerts, score and category that
 * come back, with no server involved. A drive is joined from steady and ramp speed segments, which
 * testDrive turns into timed positions for analyse. The checks of bands, rank scale and lifetime
 * score call static functions and need no drive. The closing test sends a trace read from a file
 * through the same analyse call and expects alert counts and loose bounds rather than an exact
 * score.
 */
#include "server/ScoringRules.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "TestDrive.hpp"
#include "host/DriveTrace.hpp"

namespace vyn::test {
namespace {

using Kind = ScoringRules::AlertKind;
using Severity = ScoringRules::Severity;
using Category = ScoringRules::Category;

// Builds a new instance with the default ScoringLimits on every call, so no test sees state left
// by another. The grades and scores expected below hold for those defaults.
ScoringRules rules() {
    return ScoringRules(ScoringLimits{});
}

TEST(ScoringRulesTest, SteadyDriveUnderTheLimitHasNoAlertsAndAFullScore) {
    const auto analysis = rules().analyse(testDrive(steady(60, 120)));

    EXPECT_TRUE(analysis.alerts.empty());
    // 120 s at 60 km/h is 2 km; the 5 m leave room for rounding in the generated positions.
    EXPECT_NEAR(analysis.distanceMetres, 2000.0, 5.0);
    EXPECT_NEAR(analysis.topSpeedKmh, 60.0, 0.5);
    EXPECT_EQ(analysis.score, 100);
    EXPECT_EQ(analysis.category, Category::good);
}

TEST(ScoringRulesTest, EachStretchAboveTheLimitIsOneAlertGradedByItsTopSpeed) {
    struct Case {
        double topKmh;
        Severity severity;
    };
    for (const auto& [topKmh, severity] :
         {Case{85, Severity::low}, Case{95, Severity::medium}, Case{110, Severity::high}}) {
        SCOPED_TRACE(topKmh);
        // Ramps of 5 km/h a second stay far from the hard-acceleration threshold.
        const auto rampSeconds = static_cast<int>((topKmh - 60) / 5);
        const auto points =
            testDrive(joined({steady(60, 20), ramp(60, topKmh, rampSeconds), steady(topKmh, 30),
                              ramp(topKmh, 60, rampSeconds), steady(60, 20)}));
        const auto analysis = rules().analyse(points);

        ASSERT_EQ(analysis.alerts.size(), 1u);
        const auto& alert = analysis.alerts.front();
        EXPECT_EQ(alert.kind, Kind::overSpeeding);
        EXPECT_EQ(alert.severity, severity);
        EXPECT_NEAR(alert.topSpeedKmh, topKmh, 0.5);
        // The alert covers the 30 s plateau plus the parts of both ramps that lie above the limit.
        // For 110 km/h the ramps last 10 s each, so it must stay under 50 s; reaching that would
        // mean the whole of both ramps was counted.
        EXPECT_GE(alert.endTime - alert.startTime, 30'000);
        EXPECT_LT(alert.endTime - alert.startTime, 30'000 + 2'000 * rampSeconds);
        // 30 s at one point a second make 31 points, both ends included.
        EXPECT_GE(alert.stretch.size(), 31u);
    }
}

TEST(ScoringRulesTest, SharpSpeedChangesAreHardBrakingAndHardAcceleration) {
    // 60 to 10 km/h in two seconds, then 10 to 50 km/h in three.
    const auto points =
        testDrive(joined({steady(60, 20), ramp(60, 10, 2), steady(10, 10), ramp(10, 50, 3), steady(50, 20)}));
    const auto analysis = rules().analyse(points);

    ASSERT_EQ(analysis.alerts.size(), 2u);
    const auto& brake = analysis.alerts[0];
    EXPECT_EQ(brake.kind, Kind::hardBraking);
    // Losing 50 km/h in 2 s is 25 km/h a second and grades high; gaining 40 km/h in 3 s is about
    // 13 a second and grades low.
    EXPECT_EQ(brake.severity, Severity::high);
    EXPECT_NEAR(brake.fromSpeedKmh, 60, 1);
    EXPECT_NEAR(brake.toSpeedKmh, 10, 1);
    // Points lie one second apart, so the steady 20 s end at index 20 and the brake ends at index
    // 22.
    EXPECT_GE(brake.marker.time, points[20].time);
    EXPECT_LE(brake.marker.time, points[22].time);
    const auto& acceleration = analysis.alerts[1];
    EXPECT_EQ(acceleration.kind, Kind::hardAcceleration);
    EXPECT_EQ(acceleration.severity, Severity::low);
    EXPECT_GT(acceleration.startTime, brake.endTime);
}

TEST(ScoringRulesTest, GentleSpeedChangesRaiseNothing) {
    const auto analysis =
        rules().analyse(testDrive(joined({ramp(0, 50, 10), steady(50, 30), ramp(50, 0, 10), steady(0, 5)})));
    EXPECT_TRUE(analysis.alerts.empty());
}

TEST(ScoringRulesTest, AlertsCostLessOverALongerDrive) {
    const auto withOneHardBrake = [](int minutesAt60) {
        return testDrive(joined({steady(60, minutesAt60 * 60), ramp(60, 10, 2), steady(10, 5)}));
    };
    const auto shortDrive = rules().analyse(withOneHardBrake(1));
    const auto longDrive = rules().analyse(withOneHardBrake(20));

    ASSERT_EQ(shortDrive.alerts.size(), 1u);
    ASSERT_EQ(longDrive.alerts.size(), 1u);
    // One high-severity alert costs 12 per 10 km, and a drive counts at least 5 km.
    EXPECT_EQ(shortDrive.score, 76);
    // The long drive is about 20 km, so its alert costs 120 / 20 = 6 and the score is near 94. The
    // short one is about 1 km, counted as 5, and loses 120 / 5 = 24.
    EXPECT_NEAR(*longDrive.score, 100 - 12 * 10 / (longDrive.distanceMetres / 1000), 1);
    EXPECT_GT(*longDrive.score, *shortDrive.score);
}

TEST(ScoringRulesTest, PointsAreReadInTimeOrderAndOncePerInstant) {
    const auto clean = testDrive(joined({steady(60, 20), ramp(60, 10, 2), steady(10, 10)}));
    auto messy = clean;
    // The iterators come from clean, since inserting may reallocate messy and invalidate its own.
    // Ten points now occur twice.
    messy.insert(messy.end(), clean.begin() + 5, clean.begin() + 15);
    std::shuffle(messy.begin(), messy.end(), std::mt19937(7));

    const auto expected = rules().analyse(clean);
    const auto actual = rules().analyse(messy);

    EXPECT_DOUBLE_EQ(actual.distanceMetres, expected.distanceMetres);
    EXPECT_EQ(actual.alerts.size(), expected.alerts.size());
    EXPECT_EQ(actual.score, expected.score);
}

TEST(ScoringRulesTest, FewerThanTwoPointsHaveNoScore) {
    EXPECT_FALSE(rules().analyse({}).score);
    const auto single = rules().analyse({{1000, 12.9, 77.6}});
    EXPECT_FALSE(single.score);
    EXPECT_EQ(single.category, Category::unknown);
}

TEST(ScoringRulesTest, ScoresFallIntoTheBandsOfTheRankScale) {
    // The scores sit on both sides of each band edge, 49 and 50, then 79 and 80, and at both ends
    // of the range.
    const std::pair<int, Category> cases[] = {{0, Category::bad},      {49, Category::bad},
                                              {50, Category::average}, {79, Category::average},
                                              {80, Category::good},    {100, Category::good}};
    for (const auto& [score, category] : cases) {
        EXPECT_EQ(ScoringRules::categoryOf(score), category) << score;
    }
    const auto& scale = ScoringRules::rankScale();
    ASSERT_FALSE(scale.empty());
    EXPECT_EQ(scale.front().low, 0);
    EXPECT_EQ(scale.back().high, 100);
    for (std::size_t i = 1; i < scale.size(); ++i) {
        EXPECT_EQ(scale[i].low, scale[i - 1].high);
    }
}

TEST(ScoringRulesTest, LifetimeScoreWeighsTripsByDistance) {
    EXPECT_FALSE(ScoringRules::weightedScore({}));
    // (100 * 30 + 40 * 10) / 40 km = 85.
    EXPECT_EQ(ScoringRules::weightedScore({{100, 30'000}, {40, 10'000}}), 85);
    // A very short trip still counts as 1 km.
    EXPECT_EQ(ScoringRules::weightedScore({{100, 1'000}, {0, 10}}), 50);
}

// The city trace of the sample host, as its positions would reach the server at one point a second.
TEST(ScoringRulesTest, CityTraceHasOneOverSpeedingStretchAndTwoHardBrakes) {
    const auto rows = drivingRows(readTrace("city-drive.csv"));
    // An empty trace must stop the test here, as the expected zero count below would hold for it
    // too.
    ASSERT_FALSE(rows.empty());
    std::vector<TrackPoint> points;
    for (const auto& row : rows) {
        points.push_back({row.seconds * 1000, row.lat, row.lng});
    }

    const auto analysis = rules().analyse(points);

    EXPECT_EQ(analysis.count(Kind::overSpeeding), 1u);
    EXPECT_EQ(analysis.count(Kind::hardBraking), 2u);
    EXPECT_EQ(analysis.count(Kind::hardAcceleration), 0u);
    EXPECT_GT(analysis.distanceMetres, 5000);
    ASSERT_TRUE(analysis.score);
    EXPECT_GT(*analysis.score, 0);
    EXPECT_LT(*analysis.score, 100);
}

}  // namespace
}  // namespace vyn::test
