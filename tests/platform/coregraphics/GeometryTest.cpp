/*
 * Checks rectangle and transform arithmetic with values small enough to follow by hand. Rectangles
 * may be given with negative sizes, and their edges are derived from the standardised form.
 * Operations with no resulting area to describe, such as intersecting disjoint rectangles, give
 * the null rectangle, which unions then ignore. Transforms combine left to right and carry points
 * and rectangles through applying.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "coregraphics/CGAffineTransform.hpp"
#include "coregraphics/CGRect.hpp"

namespace vyn {
namespace {

TEST(CGRectTest, DerivedEdgesUseTheStandardisedRectangle) {
    // A width of -4 from x = 10 spans 6 to 10, so the middle is 8 and the width reads as 4.
    const CGRect r(10, 20, -4, 30);
    EXPECT_EQ(r.minX(), 6);
    EXPECT_EQ(r.maxX(), 10);
    EXPECT_EQ(r.midX(), 8);
    EXPECT_EQ(r.width(), 4);
    EXPECT_EQ(r.maxY(), 50);
    EXPECT_EQ(r.standardized(), CGRect(6, 20, 4, 30));
}

TEST(CGRectTest, IntersectionOfDisjointRectanglesIsNullAndUnionIgnoresNull) {
    const CGRect a(0, 0, 10, 10);
    const CGRect b(20, 20, 5, 5);
    EXPECT_TRUE(a.intersection(b).isNull());
    EXPECT_TRUE(a.intersection(b).isEmpty());
    EXPECT_FALSE(a.intersects(b));
    EXPECT_EQ(a.unionWith(CGRect::null()), a);
    EXPECT_EQ(a.unionWith(b), CGRect(0, 0, 25, 25));
    // The overlap runs over x 5 to 10 and y 0 to 5.
    EXPECT_EQ(a.intersection(CGRect(5, -5, 10, 10)), CGRect(5, 0, 5, 5));
}

TEST(CGRectTest, ContainsTreatsTheFarEdgesAsOutside) {
    const CGRect r(0, 0, 10, 10);
    EXPECT_TRUE(r.contains(CGPoint{0, 0}));
    EXPECT_FALSE(r.contains(CGPoint{10, 5}));
    // A rectangle may share the far edges, unlike a point; the next one reaches x = 1 + 10 = 11
    // and falls outside.
    EXPECT_TRUE(r.contains(CGRect(0, 0, 10, 10)));
    EXPECT_FALSE(r.contains(CGRect(1, 1, 10, 1)));
}

TEST(CGRectTest, InsetPastItsSizeGivesNullAndIntegralGrowsOutwards) {
    EXPECT_EQ(CGRect(0, 0, 10, 10).insetBy(2, 3), CGRect(2, 3, 6, 4));
    // Taking 6 from both sides leaves a width of 10 - 12 = -2, hence null.
    EXPECT_TRUE(CGRect(0, 0, 10, 10).insetBy(6, 0).isNull());
    // The origin rounds down to 0 and the far edges 1.5 and 1.2 round up to 2.
    EXPECT_EQ(CGRect(0.5, 0.2, 1, 1).integral(), CGRect(0, 0, 2, 2));
}

TEST(CGAffineTransformTest, ConcatenationAppliesLeftThenRightAndInverts) {
    const CGAffineTransform t =
        CGAffineTransform::makeScale(2, 3).concatenating(CGAffineTransform::makeTranslation(10, 20));
    // Scaling first gives (1 * 2 + 10, 1 * 3 + 20) = (12, 23); the opposite order would give (22,
    // 63).
    EXPECT_EQ(CGPoint({1, 1}).applying(t), (CGPoint{12, 23}));
    const CGPoint back = CGPoint{12, 23}.applying(t.inverted());
    EXPECT_NEAR(back.x, 1, 1e-12);
    EXPECT_NEAR(back.y, 1, 1e-12);
    const CGPoint turned = CGPoint{1, 0}.applying(CGAffineTransform::makeRotation(std::numbers::pi / 2));
    EXPECT_NEAR(turned.x, 0, 1e-12);
    EXPECT_NEAR(turned.y, 1, 1e-12);
    // The negative factor maps x 0 to 10 onto -10 to 0, and the result comes back with a positive
    // width.
    EXPECT_EQ(CGRect(0, 0, 10, 10).applying(CGAffineTransform::makeScale(-1, 2)), CGRect(-10, 0, 10, 20));
}

}  // namespace
}  // namespace vyn
