#pragma once

#include <vector>

#include "maps/GMSPath.hpp"
#include "maps/GMSStrokeStyle.hpp"

namespace vyn {

// How lengths along a path are measured: along great circles or rhumb lines in metres, or in points of
// the map plane at zoom 0.
enum class GMSLengthKind { geodesic = 0, rhumb = 1, projected = 2 };

// Spans that repeat `styles` with `lengths` along `path`: the n-th span has styles[n % styles] and covers
// lengths[n % lengths], measured in `lengthKind`; the pattern starts `offset` (>= 0) before the first point
// and the last span is cut at the end. No spans for a path of fewer than two points, no styles, or no
// positive length.
std::vector<GMSStyleSpan> GMSStyleSpans(const GMSPath& path, const std::vector<GMSStrokeStyle>& styles,
                                        const std::vector<double>& lengths, GMSLengthKind lengthKind,
                                        double offset = 0);

}  // namespace vyn
