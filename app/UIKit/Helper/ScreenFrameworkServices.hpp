#pragma once

#include <string>

#include "uikit/UIView.hpp"

namespace vyn {

// What the UI foundation needs of the screen framework: showing and hiding a view (inside a 0.35 s view
// animation unless told otherwise; a hidden view stays in the tree) and the name of shimmer layers.
void zShow(UIView& view, bool withAnimation = true);
void zHide(UIView& view, bool withAnimation = true);

inline const std::string shimmerLayerName = "Shimmer";

}  // namespace vyn
