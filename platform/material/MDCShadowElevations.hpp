#pragma once

#include "coregraphics/CGFloat.hpp"

namespace vyn {

// Named elevations, in points.
inline constexpr CGFloat MDCShadowElevationNone = 0;
inline constexpr CGFloat MDCShadowElevationAppBar = 4;

}  // namespace vyn
