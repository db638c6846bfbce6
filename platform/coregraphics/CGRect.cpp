/*
 * Computes rectangle edges, unions, intersections and transforms on the standardised form, so a
 * negative width or height describes the same area as its positive counterpart. The edge getters
 * do the normalising, and the set operations and containment tests build on them. Operations that
 * derive a new rectangle deal with the null rectangle first, because its infinite origin would
 * otherwise leak into the arithmetic.
 */
#include "coregraphics/CGRect.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "coregraphics/CGAffineTransform.hpp"

namespace vyn {

namespace {
constexpr CGFloat kInfinity = std::numeric_limits<CGFloat>::infinity();
constexpr CGFloat kHuge = std::numeric_limits<CGFloat>::max();
}  // namespace

CGRect CGRect::null() {
    // isNull() recognises this value by its infinite origin; the zero size alone would not tell it
    // from an ordinary empty rectangle.
    return CGRect(kInfinity, kInfinity, 0, 0);
}

CGRect CGRect::infinite() {
    // Starting at minus half the largest value keeps the far edge finite: -max/2 + max is max/2.
    return CGRect(-kHuge / 2, -kHuge / 2, kHuge, kHuge);
}

CGFloat CGRect::minX() const {
    // With origin.x 10 and width -4 the two ends are 10 and 6, so the left edge is 6.
    return std::min(origin.x, origin.x + size.width);
}
CGFloat CGRect::maxX() const {
    return std::max(origin.x, origin.x + size.width);
}
CGFloat CGRect::midX() const {
    return origin.x + size.width / 2;
}
CGFloat CGRect::minY() const {
    return std::min(origin.y, origin.y + size.height);
}
CGFloat CGRect::maxY() const {
    return std::max(origin.y, origin.y + size.height);
}
CGFloat CGRect::midY() const {
    return origin.y + size.height / 2;
}
CGFloat CGRect::width() const {
    return std::abs(size.width);
}
CGFloat CGRect::height() const {
    return std::abs(size.height);
}

bool CGRect::isNull() const {
    return std::isinf(origin.x) && origin.x > 0 && std::isinf(origin.y);
}

bool CGRect::isInfinite() const {
    // An exact comparison: a rectangle that is merely very large does not count.
    return *this == infinite();
}

bool CGRect::isEmpty() const {
    return isNull() || size.width == 0 || size.height == 0;
}

CGRect CGRect::standardized() const {
    if (isNull()) {
        return *this;
    }
    return CGRect(minX(), minY(), width(), height());
}

CGRect CGRect::insetBy(CGFloat dx, CGFloat dy) const {
    if (isNull()) {
        return *this;
    }
    CGRect r = standardized();
    r.origin.x += dx;
    r.origin.y += dy;
    r.size.width -= 2 * dx;
    r.size.height -= 2 * dy;
    // Insetting a width of 10 by 5 leaves an empty rectangle that keeps its position; insetting it
    // by 6 gives -2 and so null. The check must come before anyone standardises the result, which
    // would turn -2 into 2.
    if (r.size.width < 0 || r.size.height < 0) {
        return null();
    }
    return r;
}

CGRect CGRect::offsetBy(CGFloat dx, CGFloat dy) const {
    if (isNull()) {
        return *this;
    }
    CGRect r = standardized();
    r.origin.x += dx;
    r.origin.y += dy;
    return r;
}

CGRect CGRect::integral() const {
    if (isNull()) {
        return *this;
    }
    // Edges are rounded outwards and the size is taken from them: x 0.5 with width 1 spans 0.5 to
    // 1.5 and becomes 0 to 2, a width of 2.
    const CGFloat x0 = std::floor(minX());
    const CGFloat y0 = std::floor(minY());
    return CGRect(x0, y0, std::ceil(maxX()) - x0, std::ceil(maxY()) - y0);
}

CGRect CGRect::unionWith(const CGRect& other) const {
    // Without these two checks the null rectangle's infinite maxX() would stretch the union
    // without end. An empty rectangle that is not null still extends the union to its position.
    if (isNull()) {
        return other.standardized();
    }
    if (other.isNull()) {
        return standardized();
    }
    const CGFloat x0 = std::min(minX(), other.minX());
    const CGFloat y0 = std::min(minY(), other.minY());
    return CGRect(x0, y0, std::max(maxX(), other.maxX()) - x0, std::max(maxY(), other.maxY()) - y0);
}

CGRect CGRect::intersection(const CGRect& other) const {
    if (isNull() || other.isNull()) {
        return null();
    }
    const CGFloat x0 = std::max(minX(), other.minX());
    const CGFloat y0 = std::max(minY(), other.minY());
    const CGFloat x1 = std::min(maxX(), other.maxX());
    const CGFloat y1 = std::min(maxY(), other.maxY());
    // Strictly less, so rectangles that share just an edge give an empty, non-null result: spans 0
    // to 10 and 10 to 15 meet at x 10 with width 0. intersects() rejects that case through
    // isEmpty().
    if (x1 < x0 || y1 < y0) {
        return null();
    }
    return CGRect(x0, y0, x1 - x0, y1 - y0);
}

bool CGRect::intersects(const CGRect& other) const {
    const CGRect common = intersection(other);
    return !common.isNull() && !common.isEmpty();
}

bool CGRect::contains(CGPoint point) const {
    return !isNull() && point.x >= minX() && point.x < maxX() && point.y >= minY() && point.y < maxY();
}

bool CGRect::contains(const CGRect& other) const {
    if (isNull() || other.isNull()) {
        return false;
    }
    // Far edges are inclusive here, unlike for points, so a rectangle contains itself.
    return other.minX() >= minX() && other.maxX() <= maxX() && other.minY() >= minY() &&
           other.maxY() <= maxY();
}

CGRect CGRect::applying(const CGAffineTransform& transform) const {
    if (isNull()) {
        return *this;
    }
    const CGPoint corners[] = {{minX(), minY()}, {maxX(), minY()}, {minX(), maxY()}, {maxX(), maxY()}};
    // The box starts inside out, so the first corner sets all four bounds. Every corner is needed
    // because a rotation or a flip can make any of them the extreme one.
    CGFloat x0 = kInfinity, y0 = kInfinity, x1 = -kInfinity, y1 = -kInfinity;
    for (const CGPoint& corner : corners) {
        const CGPoint p = corner.applying(transform);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return CGRect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace vyn
