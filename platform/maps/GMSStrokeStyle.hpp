#pragma once

#include "uikit/UIColor.hpp"

namespace vyn {

// How a stretch of polyline is painted: one solid colour. A value.
struct GMSStrokeStyle {
    UIColor color;

    static GMSStrokeStyle solidColor(UIColor color) { return {color}; }

    bool operator==(const GMSStrokeStyle&) const = default;
};

// One stretch of a polyline: `segments` path segments (fractions allowed) in `style`.
struct GMSStyleSpan {
    GMSStrokeStyle style;
    double segments = 1;

    bool operator==(const GMSStyleSpan&) const = default;
};

}  // namespace vyn
