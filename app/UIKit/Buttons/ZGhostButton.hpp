#pragma once

#include <optional>
#include <string>

#include "UIKit/Buttons/ZButton.hpp"
#include "UIKit/Fonts/ZFontType.hpp"

namespace vyn {

// A text button without fill: accent title in the given text style, 16 points high, no content insets.
class ZGhostButton : public ZButton {
public:
    explicit ZGhostButton(ZFontType fontType = ZFontType::button1);

    // In capitals for the button1 style, unchanged for any other; no text removes the title.
    void setText(std::optional<std::string> text) override;

private:
    void setProperties(ZFontType type);
    void setup();

    ZFontType fontType_ = ZFontType::button1;
};

}  // namespace vyn
