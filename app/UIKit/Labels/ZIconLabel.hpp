#pragma once

#include "UIKit/Fonts/ZIcon.hpp"
#include "uikit/UILabel.hpp"

namespace vyn {

// One glyph of the icon font in a square of its own size, in the accent icon colour unless recoloured.
class ZIconLabel : public UILabel {
public:
    explicit ZIconLabel(const CGRect& frame = CGRect::zero());

    // The glyph in the accent colour (whatever colour was set before), `size` points in a size-by-size
    // square.
    virtual void setIconText(ZIcon icon, CGFloat size = 24);
    // Recolours the glyph shown.
    virtual void setIconColor(const UIColor& color);

private:
    void setAttributedText(ZIcon icon, CGFloat size);
};

}  // namespace vyn
