#pragma once

#include <string>

namespace vyn {

// The name that marks a shimmer layer; only layers of exactly this name are removed as shimmer.
inline const std::string shimmerLayerName = "Shimmer";

}  // namespace vyn
