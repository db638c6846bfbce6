#pragma once

#include <optional>
#include <string>

#include "UIKit/Buttons/ZButton.hpp"
#include "UIKit/Color/ZIconColor.hpp"
#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/Fonts/ZIcon.hpp"

namespace vyn {

enum class ZNavBarRightButtonType { light = 0, dark = 1 };

int rawValue(ZNavBarRightButtonType type);
std::optional<ZNavBarRightButtonType> rightButtonTypeFromRaw(int raw);

// The pill on the right of a bar: an accent glyph, one space and a short text, light (grey on white, with a
// shadow) or dark (white on dark grey), 40 points high. The colours reach the title only through setData.
class ZNavBarRightButton : public ZButton {
public:
    explicit ZNavBarRightButton(ZNavBarRightButtonType type);

    // The glyph followed by the text (mirrored in right-to-left layouts); an empty text shows the glyph
    // alone.
    virtual void setData(ZIcon icon, const std::string& title);
    // Height 40.
    virtual void setup();

    void layoutSubviews() override;

private:
    void setAttributedText(ZIcon icon, const std::string& title);
    void setProperties(ZNavBarRightButtonType type);
    void setInsets();

    UIColor textColor_ = ZLabelColor::primary();
    UIColor iconColor_ = ZIconColor::accent();
};

}  // namespace vyn
