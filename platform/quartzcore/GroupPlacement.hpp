#pragma once

#include <array>
#include <optional>
#include <vector>

#include "coregraphics/CGFloat.hpp"

namespace vyn {

class CGContext;

// Where and how a drawn group lands in a context, for the drawing caches' keys: the device matrix, the clip,
// the alpha, the operator and antialiasing, and the curve tolerance. Two groups drawn alike under equal
// placements are the same pixels.
struct GroupPlacement {
    std::array<double, 6> matrix;
    std::vector<std::array<double, 4>> clip;
    CGFloat alpha;
    int drawingState;
    double tolerance;

    bool operator==(const GroupPlacement&) const = default;

    // Nothing when the clip is not made of rectangles: its extents would not tell one such clip from another.
    static std::optional<GroupPlacement> of(CGContext& context);
};

}  // namespace vyn
