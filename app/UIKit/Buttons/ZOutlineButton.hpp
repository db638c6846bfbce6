#pragma once

#include <string>

#include "UIKit/Buttons/ZButton.hpp"
#include "UIKit/Fonts/ZIcon.hpp"

namespace vyn {

// A white, 48-point-high button with a 1-point separator-coloured border and 4-point corners, whose title
// is an accent glyph followed by a text raised 5 points.
class ZOutlineButton : public ZButton {
public:
    ZOutlineButton();

    // Drops the normal-state image and replaces the title (glyph, space, capitalised text; mirrored in a
    // right-to-left layout), aligned left.
    virtual void setData(ZIcon icon, const std::string& title);

private:
    void setAttributedText(ZIcon icon, const std::string& title);
    void setup();
    void setInsets();
};

}  // namespace vyn
