#pragma once

#include <variant>
#include <vector>

#include "coregraphics/CGColor.hpp"
#include "coregraphics/CGPath.hpp"
#include "coregraphics/CGRect.hpp"
#include "quartzcore/CATransform3D.hpp"

namespace vyn {

// A value an animation moves a layer property through: a number ("opacity", "strokeEnd", "position.x"), a
// point, a size, a rectangle, a transform, a colour, a list of numbers ("locations") or a path. Empty
// (monostate) where the platform would give nil.
using CAAnimationValue = std::variant<std::monostate, double, CGPoint, CGSize, CGRect, CATransform3D, CGColor,
                                      std::vector<double>, CGPath>;

}  // namespace vyn
