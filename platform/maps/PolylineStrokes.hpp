#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "coregraphics/CGRect.hpp"
#include "maps/GMSPolyline.hpp"
#include "maps/GMSProjection.hpp"
#include "uikit/UIColor.hpp"

namespace vyn {

// The strokes a polyline is painted with: one per span, then the rest of the line (where the spans stop
// short) in the line's own colour, in the map's points. Points are projected as they are reached and handed
// over a piece at a time: a stroke is cut where it leaves the visible area and after every `kPieceLength`
// points, so that what painting holds at once follows what is seen, not the length of the line. Cut pieces
// share their end points, and with round caps and joins they paint what the whole stroke would.
class PolylineStrokes {
public:
    static constexpr std::size_t kPieceLength = 512;
    using Sink = std::function<void(std::span<const CGPoint> points, CGFloat width, UIColor color)>;

    // `visible`: the area whose pieces are handed over, in the map's points; a null rectangle for all.
    PolylineStrokes(const GMSProjection& projection, const CGRect& visible);

    void paint(const GMSPolyline& line, const Sink& sink);

private:
    CGPoint pointAt(std::size_t index) const;
    // The point `segments` path segments along the line (2.5: halfway between the third and the fourth).
    CGPoint along(double segments) const;
    void stroke(double from, double to, UIColor color);
    void extend(CGPoint from, CGPoint to);
    void flush();
    bool reachesVisible(CGPoint from, CGPoint to) const;

    const GMSProjection& projection_;
    CGRect visible_;
    const std::vector<CLLocationCoordinate2D>* coordinates_ = nullptr;
    const Sink* sink_ = nullptr;
    CGFloat width_ = 1;
    UIColor color_;
    std::vector<CGPoint> piece_;
};

}  // namespace vyn
