#pragma once

#include "coregraphics/CGFloat.hpp"
#include "coregraphics/CGPoint.hpp"

namespace vyn {

// A 2-D affine transform [a b 0; c d 0; tx ty 1], applied to row vectors as on the platform:
// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct CGAffineTransform {
    CGFloat a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr CGAffineTransform identity() { return {}; }
    static CGAffineTransform makeTranslation(CGFloat tx, CGFloat ty);
    static CGAffineTransform makeScale(CGFloat sx, CGFloat sy);
    // `angle` in radians; positive turns clockwise on a y-down screen.
    static CGAffineTransform makeRotation(CGFloat angle);

    bool isIdentity() const { return *this == identity(); }
    // This transform followed by `other`.
    CGAffineTransform concatenating(const CGAffineTransform& other) const;
    CGAffineTransform translatedBy(CGFloat x, CGFloat y) const;
    CGAffineTransform scaledBy(CGFloat x, CGFloat y) const;
    CGAffineTransform rotated(CGFloat angle) const;
    // The inverse, or this transform unchanged when it cannot be inverted (as the platform does).
    CGAffineTransform inverted() const;

    bool operator==(const CGAffineTransform&) const = default;
};

}  // namespace vyn
