#pragma once

#include "UIKit/Buttons/ZButton.hpp"
#include "UIKit/Color/ZIconColor.hpp"
#include "UIKit/Fonts/ZIcon.hpp"

namespace vyn {

// A button whose title is one glyph of the icon font. Nothing is set until setIcon.
class ZIconButton : public ZButton {
public:
    ZIconButton() = default;

    // Replaces glyph, size and colour.
    virtual void setIcon(ZIcon icon, const UIColor& color = ZIconColor::primary(), CGFloat size = 24);
    // Recolours the glyph.
    virtual void setColor(const UIColor& color);
};

}  // namespace vyn
