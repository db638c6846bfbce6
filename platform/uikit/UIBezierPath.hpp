#pragma once

#include <vector>

#include "coregraphics/CGPath.hpp"
#include "coregraphics/CGRect.hpp"

namespace vyn {

// Which corners of a rectangle a rounded path rounds. Raw values as on the platform.
enum UIRectCorner : unsigned {
    topLeft = 1u << 0,
    topRight = 1u << 1,
    bottomLeft = 1u << 2,
    bottomRight = 1u << 3,
    allCorners = 0xfu,
};

// A path with the attributes to draw it: line width, cap, join, dash and fill rule. Built like the
// platform's path object, through the shape factories and the drawing calls; `cgPath()` gives the elements.
// A value type (the platform's class is mutated in place just the same).
class UIBezierPath {
public:
    UIBezierPath() = default;
    explicit UIBezierPath(CGPath path) : path_(std::move(path)) {}

    static UIBezierPath rect(const CGRect& rect);
    static UIBezierPath ovalIn(const CGRect& rect);
    // Corner radius clamped to half the shorter side.
    static UIBezierPath roundedRect(const CGRect& rect, CGFloat cornerRadius);
    // Only `corners` are rounded, each by `cornerRadii` (clamped to half the sides).
    static UIBezierPath roundedRect(const CGRect& rect, unsigned corners, CGSize cornerRadii);
    static UIBezierPath arcCenter(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle,
                                  bool clockwise);

    void move(CGPoint to) { path_.move(to); }
    void addLine(CGPoint to) { path_.addLine(to); }
    void addCurve(CGPoint to, CGPoint controlPoint1, CGPoint controlPoint2) {
        path_.addCurve(to, controlPoint1, controlPoint2);
    }
    void addQuadCurve(CGPoint to, CGPoint controlPoint) { path_.addQuadCurve(to, controlPoint); }
    void addArc(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle, bool clockwise) {
        path_.addArc(center, radius, startAngle, endAngle, clockwise);
    }
    void close() { path_.closeSubpath(); }
    void append(const UIBezierPath& other) { path_.addPath(other.path_); }
    void apply(const CGAffineTransform& transform) { path_ = path_.applying(transform); }
    void removeAllPoints() { path_ = CGPath(); }

    const CGPath& cgPath() const { return path_; }
    // The box of the path's points, control points included (the platform's `bounds`).
    CGRect bounds() const { return path_.boundingBox(); }
    CGPoint currentPoint() const { return path_.currentPoint(); }
    bool isEmpty() const { return path_.isEmpty(); }

    CGFloat lineWidth = 1;
    CGLineCap lineCapStyle = CGLineCap::butt;
    CGLineJoin lineJoinStyle = CGLineJoin::miter;
    CGFloat miterLimit = 10;
    bool usesEvenOddFillRule = false;
    std::vector<CGFloat> dashPattern;
    CGFloat dashPhase = 0;

    // Draw into the current context with its fill or stroke colour; nothing without a context.
    void fill() const;
    void stroke() const;

    bool operator==(const UIBezierPath&) const = default;

private:
    CGPath path_;
};

}  // namespace vyn
