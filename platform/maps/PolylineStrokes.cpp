/*
 * Turns a polyline into visible pieces of at most kPieceLength points and passes them to a sink.
 * Paint walks the spans as ranges of path segments, stroke breaks a range into projected straight
 * lines, and extend gathers these into one reused buffer that flush hands over. Width, colour,
 * path and sink are members set before the first extend, so one object paints one line at a time.
 */
#include "maps/PolylineStrokes.hpp"

#include <algorithm>
#include <cmath>

namespace vyn {

// The projection is kept by reference and must outlive this object.
PolylineStrokes::PolylineStrokes(const GMSProjection& projection, const CGRect& visible)
    : projection_(projection), visible_(visible) {
    piece_.reserve(kPieceLength);
}

void PolylineStrokes::paint(const GMSPolyline& line, const Sink& sink) {
    coordinates_ = &line.path().coordinates();
    sink_ = &sink;
    width_ = line.strokeWidth();
    if (coordinates_->size() < 2) {
        return;
    }
    const double end = static_cast<double>(coordinates_->size() - 1);
    double position = 0;
    for (const auto& span : line.spans()) {
        if (position >= end) {
            break;
        }
        // Negative spans count as 0 and long ones stop at the path's end: with four points, spans
        // of 1.5 and 5 cover 0 to 1.5 and 1.5 to 3.
        const double next = std::min(end, position + std::max(0.0, span.segments));
        if (next > position) {
            stroke(position, next, span.style.color);
        }
        position = next;
    }
    if (position < end) {
        stroke(position, end, line.strokeColor());
    }
}

CGPoint PolylineStrokes::pointAt(std::size_t index) const {
    return projection_.point((*coordinates_)[index]);
}

CGPoint PolylineStrokes::along(double segments) const {
    const auto last = coordinates_->size() - 1;
    const auto index = std::min(static_cast<std::size_t>(segments), last);
    const CGPoint start = pointAt(index);
    // The last point has no successor to interpolate towards.
    if (index == last) {
        return start;
    }
    const CGPoint next = pointAt(index + 1);
    const double t = segments - static_cast<double>(index);
    return {start.x + (next.x - start.x) * t, start.y + (next.y - start.y) * t};
}

void PolylineStrokes::stroke(double from, double to, UIColor color) {
    color_ = color;
    CGPoint previous = along(from);
    // Visits only the vertices strictly between the ends: from 0.5 to 2 it adds vertex 1, and
    // along(2) supplies the end once.
    for (auto vertex = static_cast<std::size_t>(std::floor(from)) + 1; static_cast<double>(vertex) < to;
         ++vertex) {
        const CGPoint next = pointAt(vertex);
        extend(previous, next);
        previous = next;
    }
    extend(previous, along(to));
    flush();
}

void PolylineStrokes::extend(CGPoint from, CGPoint to) {
    // A hidden segment closes the piece, and the next visible one starts afresh from its own first
    // point.
    if (!reachesVisible(from, to)) {
        flush();
        return;
    }
    if (piece_.empty()) {
        piece_.push_back(from);
    }
    piece_.push_back(to);
    if (piece_.size() >= kPieceLength) {
        flush();
        // Repeats the cut point so the next piece joins on. If nothing follows, flush drops this
        // lone point.
        piece_.push_back(to);
    }
}

void PolylineStrokes::flush() {
    if (piece_.size() >= 2) {
        (*sink_)(piece_, width_, color_);
    }
    piece_.clear();
}

bool PolylineStrokes::reachesVisible(CGPoint from, CGPoint to) const {
    if (visible_.isNull()) {
        return true;
    }
    // A round cap reaches half the width past the segment's ends.
    const CGFloat reach = width_ / 2 + 1;
    // The margin also gives a horizontal or vertical segment an area to intersect.
    const CGRect extent(std::min(from.x, to.x) - reach, std::min(from.y, to.y) - reach,
                        std::abs(to.x - from.x) + 2 * reach, std::abs(to.y - from.y) + 2 * reach);
    return extent.intersects(visible_);
}

}  // namespace vyn
