/*
 * Builds paths as a list of move, line, curve and close elements, and transforms and measures
 * them. Shapes are composed from the primitive calls, which append an element and then update the
 * current point and subpath start that later calls rely on. The primitives see to it that a path
 * begins with a move, so code walking the elements has a starting point. Curves store their
 * control points first and the end point last, whereas the methods that add them take the end
 * point first.
 */
#include "coregraphics/CGPath.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vyn {

namespace {

constexpr CGFloat kPi = std::numbers::pi;
// Length of the control arms of a cubic that follows a quarter circle of radius 1.
constexpr CGFloat kQuarterKappa = 0.5522847498307936;

// Grows around the points it is given. The sides start inverted at infinity so that the first
// point sets all four; a single point yields a rectangle of zero size, while no points yield the
// null rectangle.
struct Box {
    CGFloat x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    bool empty = true;
    void add(CGPoint p) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
        empty = false;
    }
    CGRect rect() const { return empty ? CGRect::null() : CGRect(x0, y0, x1 - x0, y1 - y0); }
};

CGPoint onCubic(CGPoint p0, CGPoint p1, CGPoint p2, CGPoint p3, CGFloat t) {
    const CGFloat u = 1 - t;
    const CGFloat a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y};
}

// Roots in (0, 1) of the derivative of one coordinate of a cubic Bézier.
std::vector<CGFloat> cubicExtremaParameters(CGFloat p0, CGFloat p1, CGFloat p2, CGFloat p3) {
    // Coefficients of a*t^2 + b*t + c, the derivative divided by 3, which leaves its roots
    // unchanged.
    const CGFloat a = -p0 + 3 * p1 - 3 * p2 + p3;
    const CGFloat b = 2 * (p0 - 2 * p1 + p2);
    const CGFloat c = p1 - p0;
    std::vector<CGFloat> roots;
    const auto keep = [&](CGFloat t) {
        if (t > 0 && t < 1) {
            roots.push_back(t);
        }
    };
    // Without a square term the quadratic formula would divide by almost zero, so the linear
    // equation is solved instead. If b vanishes too, the slope is constant and the curve has no
    // turning point inside.
    if (std::abs(a) < 1e-12) {
        if (std::abs(b) > 1e-12) {
            keep(-c / b);
        }
        return roots;
    }
    const CGFloat disc = b * b - 4 * a * c;
    // No real root means that the coordinate runs one way throughout, so its extremes are the end
    // points.
    if (disc < 0) {
        return roots;
    }
    const CGFloat root = std::sqrt(disc);
    keep((-b + root) / (2 * a));
    keep((-b - root) / (2 * a));
    return roots;
}

// Widens `box` by the extrema of the cubic from p0 to p3 (not by its control points).
void addCubic(Box& box, CGPoint p0, CGPoint c1, CGPoint c2, CGPoint p3) {
    for (CGFloat t : cubicExtremaParameters(p0.x, c1.x, c2.x, p3.x)) {
        box.add(onCubic(p0, c1, c2, p3, t));
    }
    for (CGFloat t : cubicExtremaParameters(p0.y, c1.y, c2.y, p3.y)) {
        box.add(onCubic(p0, c1, c2, p3, t));
    }
    // Only the end point is added; p0 must already be in the box as the end of the previous
    // element.
    box.add(p3);
}

}  // namespace

// Leaves the current point and subpath start alone; each caller has to update them itself.
void CGPath::append(ElementType type, std::vector<CGPoint> points) {
    elements_.push_back(Element{type, std::move(points)});
}

void CGPath::move(CGPoint to) {
    append(ElementType::moveToPoint, {to});
    current_ = to;
    subpathStart_ = to;
}

void CGPath::addLine(CGPoint to) {
    if (elements_.empty()) {
        move(to);
        return;
    }
    append(ElementType::addLineToPoint, {to});
    current_ = to;
}

void CGPath::addLines(const std::vector<CGPoint>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i == 0) {
            // The first point starts a new subpath even when the path already has elements, so the
            // run is not joined to what came before.
            move(points[i]);
        } else {
            addLine(points[i]);
        }
    }
}

void CGPath::addQuadCurve(CGPoint to, CGPoint control) {
    if (elements_.empty()) {
        move(current_);
    }
    append(ElementType::addQuadCurveToPoint, {control, to});
    current_ = to;
}

void CGPath::addCurve(CGPoint to, CGPoint control1, CGPoint control2) {
    if (elements_.empty()) {
        move(current_);
    }
    append(ElementType::addCurveToPoint, {control1, control2, to});
    current_ = to;
}

void CGPath::closeSubpath() {
    // Closing an empty or just closed path adds nothing, so two closes never follow each other.
    if (elements_.empty() || elements_.back().type == ElementType::closeSubpath) {
        return;
    }
    append(ElementType::closeSubpath, {});
    // Drawing after a close continues from where the subpath began, not from its last point.
    current_ = subpathStart_;
}

void CGPath::addRect(const CGRect& r) {
    // Standardizing makes the corners run the same way round even for a negative width or height,
    // which matters to the winding fill rule.
    const CGRect s = r.standardized();
    move({s.minX(), s.minY()});
    addLine({s.maxX(), s.minY()});
    addLine({s.maxX(), s.maxY()});
    addLine({s.minX(), s.maxY()});
    closeSubpath();
}

void CGPath::addEllipse(const CGRect& r) {
    const CGRect s = r.standardized();
    const CGFloat rx = s.width() / 2, ry = s.height() / 2;
    const CGFloat cx = s.midX(), cy = s.midY();
    // Control arms scale with each radius: a half width of 50 gives an arm of about 27.6.
    const CGFloat kx = rx * kQuarterKappa, ky = ry * kQuarterKappa;
    move({cx + rx, cy});
    addCurve({cx, cy + ry}, {cx + rx, cy + ky}, {cx + kx, cy + ry});
    addCurve({cx - rx, cy}, {cx - kx, cy + ry}, {cx - rx, cy + ky});
    addCurve({cx, cy - ry}, {cx - rx, cy - ky}, {cx - kx, cy - ry});
    addCurve({cx + rx, cy}, {cx + kx, cy - ry}, {cx + rx, cy - ky});
    closeSubpath();
}

void CGPath::addRoundedRect(const CGRect& r, CGFloat cornerWidth, CGFloat cornerHeight) {
    const CGRect s = r.standardized();
    // Each radius stops at half its side, so opposite corners can meet but not overlap: in a 100
    // by 40 rectangle a corner height of 30 becomes 20. The standardized size also keeps the upper
    // bound from falling below 0, which clamp requires.
    const CGFloat rx = std::clamp(cornerWidth, 0.0, s.width() / 2);
    const CGFloat ry = std::clamp(cornerHeight, 0.0, s.height() / 2);
    if (rx == 0 || ry == 0) {
        addRect(s);
        return;
    }
    const CGFloat kx = rx * kQuarterKappa, ky = ry * kQuarterKappa;
    move({s.minX() + rx, s.minY()});
    addLine({s.maxX() - rx, s.minY()});
    addCurve({s.maxX(), s.minY() + ry}, {s.maxX() - rx + kx, s.minY()}, {s.maxX(), s.minY() + ry - ky});
    addLine({s.maxX(), s.maxY() - ry});
    addCurve({s.maxX() - rx, s.maxY()}, {s.maxX(), s.maxY() - ry + ky}, {s.maxX() - rx + kx, s.maxY()});
    addLine({s.minX() + rx, s.maxY()});
    addCurve({s.minX(), s.maxY() - ry}, {s.minX() + rx - kx, s.maxY()}, {s.minX(), s.maxY() - ry + ky});
    addLine({s.minX(), s.minY() + ry});
    addCurve({s.minX() + rx, s.minY()}, {s.minX(), s.minY() + ry - ky}, {s.minX() + rx - kx, s.minY()});
    closeSubpath();
}

void CGPath::addArc(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle, bool clockwise) {
    // Sweep in the drawing direction: positive when clockwise on screen (angles growing).
    CGFloat sweep = endAngle - startAngle;
    // Brings the sweep to the sign of the requested direction. From 3π/2 to 0 clockwise, -3π/2
    // becomes π/2; counterclockwise it stays -3π/2.
    if (clockwise) {
        while (sweep < 0) {
            sweep += 2 * kPi;
        }
    } else {
        while (sweep > 0) {
            sweep -= 2 * kPi;
        }
    }
    // A full turn or more draws the whole circle once, as the platform does.
    sweep = std::clamp(sweep, -2 * kPi, 2 * kPi);
    const auto at = [&](CGFloat angle) {
        return CGPoint{center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)};
    };
    if (elements_.empty()) {
        move(at(startAngle));
    } else {
        // An existing path is joined to the start of the arc by a straight line.
        addLine(at(startAngle));
    }
    // One cubic covers at most a quarter turn: a sweep of 200 degrees takes three. The small
    // subtraction keeps rounding noise from splitting an exact quarter in two, and a zero sweep
    // still gets one segment.
    const int segments = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (kPi / 2) - 1e-9)));
    const CGFloat step = sweep / segments;
    // Arm length for a cubic that follows an arc of this step; a quarter turn gives about 0.5523
    // times the radius. It takes the sign of the step, so the same control point formulas serve
    // both directions.
    const CGFloat arm = 4.0 / 3.0 * std::tan(step / 4) * radius;
    CGFloat angle = startAngle;
    for (int i = 0; i < segments; ++i) {
        const CGFloat next = angle + step;
        const CGPoint p0 = at(angle), p3 = at(next);
        const CGPoint c1{p0.x - arm * std::sin(angle), p0.y + arm * std::cos(angle)};
        const CGPoint c2{p3.x + arm * std::sin(next), p3.y - arm * std::cos(next)};
        addCurve(p3, c1, c2);
        angle = next;
    }
}

void CGPath::addPath(const CGPath& other, const CGAffineTransform& transform) {
    // The transformed copy is made before anything is appended, so a path can be added to itself.
    // The loop binds to a member of that temporary, which keeps it alive until the end.
    for (const Element& element : other.applying(transform).elements_) {
        switch (element.type) {
            case ElementType::moveToPoint:
                move(element.points[0]);
                break;
            case ElementType::addLineToPoint:
                addLine(element.points[0]);
                break;
            case ElementType::addQuadCurveToPoint:
                addQuadCurve(element.points[1], element.points[0]);
                break;
            case ElementType::addCurveToPoint:
                addCurve(element.points[2], element.points[0], element.points[1]);
                break;
            case ElementType::closeSubpath:
                closeSubpath();
                break;
        }
    }
}

CGPath CGPath::applying(const CGAffineTransform& transform) const {
    CGPath out = *this;
    for (Element& element : out.elements_) {
        for (CGPoint& point : element.points) {
            // Moving the control points is enough, because an affine map of a Bézier curve is the
            // curve of the mapped points.
            point = point.applying(transform);
        }
    }
    // The saved points move along, so that elements added to the result continue from the right
    // place.
    out.current_ = current_.applying(transform);
    out.subpathStart_ = subpathStart_.applying(transform);
    return out;
}

CGRect CGPath::boundingBox() const {
    // Takes in control points as well, so the box can be larger than the curve; boundingBoxOfPath
    // follows the curve itself.
    Box box;
    for (const Element& element : elements_) {
        for (const CGPoint& point : element.points) {
            box.add(point);
        }
    }
    return box.rect();
}

CGRect CGPath::boundingBoxOfPath() const {
    Box box;
    CGPoint last;
    for (const Element& element : elements_) {
        switch (element.type) {
            case ElementType::moveToPoint:
            case ElementType::addLineToPoint:
                box.add(element.points[0]);
                last = element.points[0];
                break;
            case ElementType::addQuadCurveToPoint: {
                // Raise to a cubic: same curve, one extrema routine.
                const CGPoint q = element.points[0], end = element.points[1];
                // For a curve from (0, 0) to (10, 0) with control (5, 10), both cubic controls get
                // y = 6.67. The extremum falls at t = 0.5 with y = 5, so the box is 5 high where
                // boundingBox reports 10.
                const CGPoint c1{last.x + 2.0 / 3 * (q.x - last.x), last.y + 2.0 / 3 * (q.y - last.y)};
                const CGPoint c2{end.x + 2.0 / 3 * (q.x - end.x), end.y + 2.0 / 3 * (q.y - end.y)};
                addCubic(box, last, c1, c2, end);
                last = end;
                break;
            }
            case ElementType::addCurveToPoint: {
                addCubic(box, last, element.points[0], element.points[1], element.points[2]);
                last = element.points[2];
                break;
            }
            case ElementType::closeSubpath:
                break;
        }
    }
    return box.rect();
}

CGPath CGPath::rect(const CGRect& r) {
    CGPath path;
    path.addRect(r);
    return path;
}

CGPath CGPath::ellipse(const CGRect& r) {
    CGPath path;
    path.addEllipse(r);
    return path;
}

CGPath CGPath::roundedRect(const CGRect& rect, CGFloat radius, unsigned corners) {
    const CGRect r = rect.standardized();
    // One limit serves all four corners: half the shorter side, so a radius of 30 in a 100 by 40
    // rectangle becomes 20.
    const CGFloat clamped = std::clamp(radius, 0.0, std::min(r.width(), r.height()) / 2);
    const auto radiusAt = [&](unsigned bit) { return (corners & bit) != 0 ? clamped : 0.0; };
    // Corner bits are 1 top left, 2 top right, 4 bottom left and 8 bottom right. An unset bit
    // gives radius 0, and the edges then meet in a square corner.
    const CGFloat tl = radiusAt(1u), tr = radiusAt(2u), bl = radiusAt(4u), br = radiusAt(8u);
    CGPath path;
    path.move({r.minX() + tl, r.minY()});
    path.addLine({r.maxX() - tr, r.minY()});
    if (tr > 0) {
        // The arc starts where the edge before it ended, so the line addArc puts in front has
        // practically no length. The other corners work the same way, each a quarter turn further
        // on.
        path.addArc({r.maxX() - tr, r.minY() + tr}, tr, -kPi / 2, 0, true);
    }
    path.addLine({r.maxX(), r.maxY() - br});
    if (br > 0) {
        path.addArc({r.maxX() - br, r.maxY() - br}, br, 0, kPi / 2, true);
    }
    path.addLine({r.minX() + bl, r.maxY()});
    if (bl > 0) {
        path.addArc({r.minX() + bl, r.maxY() - bl}, bl, kPi / 2, kPi, true);
    }
    path.addLine({r.minX(), r.minY() + tl});
    if (tl > 0) {
        path.addArc({r.minX() + tl, r.minY() + tl}, tl, kPi, 3 * kPi / 2, true);
    }
    path.closeSubpath();
    return path;
}

}  // namespace vyn
