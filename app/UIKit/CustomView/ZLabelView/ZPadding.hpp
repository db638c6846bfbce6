#pragma once

#include "UIKit/Constants/ZConstants.hpp"

namespace vyn {

// Four insets, each a spacing token; left and right apply to the leading and trailing edges.
struct ZPadding {
    ZConstants::Padding left;
    ZConstants::Padding right;
    ZConstants::Padding bottom;
    ZConstants::Padding top;
};

}  // namespace vyn
