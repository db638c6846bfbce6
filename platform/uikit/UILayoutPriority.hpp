#pragma once

namespace vyn {

// How strongly layout keeps a constraint, from 1 to 1000 (required). A plain float, as on the platform.
using UILayoutPriority = float;

inline constexpr UILayoutPriority UILayoutPriorityRequired = 1000;
inline constexpr UILayoutPriority UILayoutPriorityDefaultHigh = 750;
inline constexpr UILayoutPriority UILayoutPriorityDefaultLow = 250;
inline constexpr UILayoutPriority UILayoutPriorityFittingSizeLevel = 50;

}  // namespace vyn
