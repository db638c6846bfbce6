#pragma once

#include "coregraphics/CGSize.hpp"

namespace vyn {

// The two banner sizes. `small` lays its picture out 84 high at the 4:3 ratio (112 wide), whatever
// imageSize says of its width.
enum class ZBannerViewType { small, large };

CGSize imageSize(ZBannerViewType type);

}  // namespace vyn
