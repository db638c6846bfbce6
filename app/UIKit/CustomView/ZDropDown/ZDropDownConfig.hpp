#pragma once

#include "UIKit/Constants/ZConstants.hpp"

namespace vyn {

// How a drop-down list is placed: its gap to the control, its insets from the screen's sides and its
// height; each read once, when the list is built.
class ZDropDownConfig {
public:
    virtual ~ZDropDownConfig() = default;
    virtual ZConstants::Padding dropDownPadding() const { return ZConstants::Padding::k16; }
    virtual ZConstants::Padding leadingPadding() const { return ZConstants::Padding::k16; }
    virtual ZConstants::Padding trailingPadding() const { return ZConstants::Padding::k32; }
    // A quarter of the screen's height.
    virtual CGFloat height() const;
};

}  // namespace vyn
