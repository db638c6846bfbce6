/*
 * Builds paths and checks the elements they store and the boxes around them. Points are in a space
 * where y grows downwards, which decides what clockwise means for arcs. Curves hold two control
 * points followed by their end point, so points[2] is where a curve element ends. boundingBox
 * spans all stored points, control points included, while boundingBoxOfPath follows the drawn
 * outline.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "coregraphics/CGPath.hpp"

namespace vyn {
namespace {

using Type = CGPath::ElementType;

// Compares with a tolerance because arc and curve extremes come from floating-point arithmetic and
// may miss round numbers by a few units in the last place.
void expectRectNear(const CGRect& actual, const CGRect& expected) {
    EXPECT_NEAR(actual.minX(), expected.minX(), 1e-9);
    EXPECT_NEAR(actual.minY(), expected.minY(), 1e-9);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9);
}

TEST(CGPathTest, EmptyPathHasANullBoundingBox) {
    EXPECT_TRUE(CGPath().boundingBox().isNull());
    EXPECT_TRUE(CGPath().isEmpty());
}

TEST(CGPathTest, StraightLineBoxRunsFromStartToEnd) {
    CGPath path;
    path.move({3, 4});
    path.addLine({30, 40});
    ASSERT_EQ(path.elements().size(), 2u);
    EXPECT_EQ(path.elements()[1].type, Type::addLineToPoint);
    // The size is the difference of the two points: 30 - 3 = 27 and 40 - 4 = 36.
    EXPECT_EQ(path.boundingBox(), CGRect(3, 4, 27, 36));
}

TEST(CGPathTest, ArcIsSplitIntoQuarterTurnsAndFollowsTheCircle) {
    CGPath path;
    path.addArc({50, 50}, 10, 0, std::numbers::pi, true);
    // move + two quarter curves, ending on the far side of the circle, below the centre on the way.
    ASSERT_EQ(path.elements().size(), 3u);
    EXPECT_EQ(path.elements()[1].type, Type::addCurveToPoint);
    // After the first quarter turn from angle 0 the end point is (50, 50 + 10), straight below the
    // centre; the second quarter ends at x = 50 - 10 = 40.
    EXPECT_NEAR(path.elements()[1].points[2].x, 50, 1e-9);
    EXPECT_NEAR(path.elements()[1].points[2].y, 60, 1e-9);
    EXPECT_NEAR(path.currentPoint().x, 40, 1e-9);
    expectRectNear(path.boundingBoxOfPath(), CGRect(40, 50, 20, 10));
}

TEST(CGPathTest, CounterClockwiseArcGoesTheOtherWay) {
    CGPath path;
    path.addArc({0, 0}, 10, 0, std::numbers::pi / 2, false);
    // Three quarter turns through the upper half of the screen.
    EXPECT_EQ(path.elements().size(), 4u);
    expectRectNear(path.boundingBoxOfPath(), CGRect(-10, -10, 20, 20));
}

TEST(CGPathTest, ArcAfterAPointIsJoinedByALine) {
    CGPath path;
    path.move({0, 0});
    path.addArc({20, 0}, 5, std::numbers::pi, 0, true);
    EXPECT_EQ(path.elements()[1].type, Type::addLineToPoint);
    // At angle pi the arc starts at x = 20 - 5 = 15, so the joining line ends there.
    EXPECT_NEAR(path.elements()[1].points[0].x, 15, 1e-9);
}

TEST(CGPathTest, BoundingBoxOfPathLeavesControlPointsOut) {
    CGPath path;
    path.move({0, 0});
    // The end point comes first, then the two control points. The curve thus starts and ends at y
    // = 0 and is pulled towards y = 10: y(t) = 30t(1 - t), which peaks at 7.5 for t = 0.5.
    path.addCurve({10, 0}, {0, 10}, {10, 10});
    EXPECT_EQ(path.boundingBox(), CGRect(0, 0, 10, 10));
    expectRectNear(path.boundingBoxOfPath(), CGRect(0, 0, 10, 7.5));
}

TEST(CGPathTest, RoundedRectClampsEachRadiusToHalfItsSideAndClosesTheSubpath) {
    CGPath path;
    path.addRoundedRect(CGRect(0, 0, 40, 20), 50, 50);
    EXPECT_EQ(path.elements().back().type, Type::closeSubpath);
    expectRectNear(path.boundingBoxOfPath(), CGRect(0, 0, 40, 20));
    // Corner width clamps to half the width: the top edge starts 20 in, the corners are elliptic.
    EXPECT_EQ(path.elements().front().points[0], (CGPoint{20, 0}));
    // Corner height clamps on its own to 20 / 2 = 10, so the first corner runs from (20, 0) to
    // (40, 10).
    EXPECT_EQ(path.elements()[2].points[2], (CGPoint{40, 10}));
}

TEST(CGPathTest, AddPathAppliesTheTransform) {
    CGPath path;
    path.addPath(CGPath::rect(CGRect(0, 0, 2, 2)), CGAffineTransform::makeTranslation(5, 5));
    EXPECT_EQ(path.boundingBox(), CGRect(5, 5, 2, 2));
}

}  // namespace
}  // namespace vyn
