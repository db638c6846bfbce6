#pragma once

#include <string_view>

#include "uikit/UIColor.hpp"
#include "uikit/UIStatusBarStyle.hpp"

namespace vyn {

// UIColor(hexString:): the text is read as one hexadecimal number ("#" and "0x" prefixes allowed, blanks
// around it ignored, reading stops at the first other character) whose low 24 bits are 0xRRGGBB. No digit
// gives black; more than 32 bits gives white. Always opaque.
UIColor colorWithHexString(std::string_view hexString);

// UIColor(red:green:blue:) with 0...255 components; a component outside that range is a caller's bug.
UIColor colorWithComponents(int red, int green, int blue);

// Black on light colours, white on dark ones (BT.601 luma above 0.5 counts as light).
UIColor complementaryColor(const UIColor& color);
UIStatusBarStyle complementaryStatusBarStyle(const UIColor& color);

}  // namespace vyn
