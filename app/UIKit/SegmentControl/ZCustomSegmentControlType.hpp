#pragma once

#include "uikit/UIColor.hpp"

namespace vyn {

// The two looks of the custom segment control: a light bar with separators between its segments, or a dark
// one without.
enum class ZCustomSegmentControlType { light, dark };

UIColor backgroundColor(ZCustomSegmentControlType type);
UIColor borderColor(ZCustomSegmentControlType type);
UIColor selectorViewColor(ZCustomSegmentControlType type);
UIColor normalButtonTitleColor(ZCustomSegmentControlType type);
UIColor selectedButtonTitleColor(ZCustomSegmentControlType type);
bool showSeparator(ZCustomSegmentControlType type);

}  // namespace vyn
