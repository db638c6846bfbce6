#pragma once

#include <vector>

#include "coregraphics/CGAffineTransform.hpp"
#include "coregraphics/CGFloat.hpp"
#include "coregraphics/CGPoint.hpp"
#include "coregraphics/CGRect.hpp"

namespace vyn {

// How a stroked line ends, how stroked segments meet, and which points a filled path covers.
enum class CGLineCap { butt, round, square };
enum class CGLineJoin { miter, round, bevel };
enum class CGPathFillRule { winding, evenOdd };

// A path: subpaths of straight lines and quadratic and cubic Bézier curves, kept as the list of elements
// the platform reports. Arcs and ellipses become cubic curves (at most a quarter turn each). Angles are in
// radians from the positive x axis towards the positive y axis, which points down on screen, so `clockwise`
// is clockwise as seen on screen. A value type.
class CGPath {
public:
    enum class ElementType {
        moveToPoint,
        addLineToPoint,
        addQuadCurveToPoint,
        addCurveToPoint,
        closeSubpath
    };

    struct Element {
        ElementType type = ElementType::moveToPoint;
        // 1 point for move and line, 2 for a quadratic curve (control, end), 3 for a cubic one, 0 for close.
        std::vector<CGPoint> points;
        bool operator==(const Element&) const = default;
    };

    const std::vector<Element>& elements() const { return elements_; }
    bool isEmpty() const { return elements_.empty(); }
    // The last point added; zero for an empty path.
    CGPoint currentPoint() const { return current_; }

    void move(CGPoint to);
    // A line from the current point; an empty path starts at `to` instead.
    void addLine(CGPoint to);
    void addLines(const std::vector<CGPoint>& points);
    void addQuadCurve(CGPoint to, CGPoint control);
    void addCurve(CGPoint to, CGPoint control1, CGPoint control2);
    void closeSubpath();
    void addRect(const CGRect& rect);
    void addEllipse(const CGRect& rect);
    // A rectangle whose corners are quarter ellipses of the given radii (clamped to half the sides).
    void addRoundedRect(const CGRect& rect, CGFloat cornerWidth, CGFloat cornerHeight);
    // An arc; a line joins the current point to its start when the path is not empty.
    void addArc(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle, bool clockwise);
    void addPath(const CGPath& other, const CGAffineTransform& transform = CGAffineTransform::identity());

    CGPath applying(const CGAffineTransform& transform) const;

    // The box of every point of the path, control points included; null() for an empty path.
    CGRect boundingBox() const;
    // The box of the drawn path alone: curves contribute their extrema, not their control points.
    CGRect boundingBoxOfPath() const;

    static CGPath rect(const CGRect& rect);
    static CGPath ellipse(const CGRect& rect);
    // A rectangle with circular corners of `radius` (clamped to half the shorter side) at the corners
    // named in `corners`: bit 0 top left, 1 top right, 2 bottom left, 3 bottom right (the bits of the UI
    // kit's corner masks). Clockwise on screen, starting after the top-left corner.
    static CGPath roundedRect(const CGRect& rect, CGFloat radius, unsigned corners = 0xfu);

    bool operator==(const CGPath& other) const { return elements_ == other.elements_; }

private:
    void append(ElementType type, std::vector<CGPoint> points);

    std::vector<Element> elements_;
    CGPoint current_;
    CGPoint subpathStart_;
};

}  // namespace vyn
