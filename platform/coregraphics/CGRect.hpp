#pragma once

#include "coregraphics/CGFloat.hpp"
#include "coregraphics/CGPoint.hpp"
#include "coregraphics/CGSize.hpp"

namespace vyn {

struct CGAffineTransform;

// An origin and a size. The derived edges (minX, maxX, ...) work on the standardised rectangle, so a
// rectangle with a negative width still reports its left edge as minX. The null rectangle (`null()`) is what
// an intersection of disjoint rectangles gives; it is empty and absorbs nothing in a union.
struct CGRect {
    CGPoint origin;
    CGSize size;

    constexpr CGRect() = default;
    constexpr CGRect(CGPoint o, CGSize s) : origin(o), size(s) {}
    constexpr CGRect(CGFloat x, CGFloat y, CGFloat width, CGFloat height)
        : origin{x, y}, size{width, height} {}

    static constexpr CGRect zero() { return {}; }
    static CGRect null();
    static CGRect infinite();

    CGFloat minX() const;
    CGFloat midX() const;
    CGFloat maxX() const;
    CGFloat minY() const;
    CGFloat midY() const;
    CGFloat maxY() const;
    // Absolute extents, as the platform reports them.
    CGFloat width() const;
    CGFloat height() const;

    bool isNull() const;
    bool isInfinite() const;
    // True for the null rectangle and for any rectangle with no area.
    bool isEmpty() const;

    CGRect standardized() const;
    CGRect insetBy(CGFloat dx, CGFloat dy) const;
    CGRect offsetBy(CGFloat dx, CGFloat dy) const;
    // The smallest rectangle with integral edges that holds this one.
    CGRect integral() const;
    CGRect unionWith(const CGRect& other) const;
    // The common part, or null() when the rectangles do not overlap.
    CGRect intersection(const CGRect& other) const;
    bool intersects(const CGRect& other) const;
    // The edges at maxX and maxY are outside, as on the platform.
    bool contains(CGPoint point) const;
    bool contains(const CGRect& other) const;
    // The bounding box of the four transformed corners.
    CGRect applying(const CGAffineTransform& transform) const;

    bool operator==(const CGRect&) const = default;
};

}  // namespace vyn
