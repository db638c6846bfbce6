#pragma once

#include <optional>

#include "UIKit/Buttons/ZButton.hpp"

namespace vyn {

// radio: empty and filled circle; checkbox: empty and ticked box (normal and selected glyph).
enum class ZRadioButtonType { radio = 0, checkbox = 1 };

std::optional<ZRadioButtonType> zRadioButtonTypeFromRaw(int raw);

// A 24-point square on white showing the glyph of its selected state, which its owner sets: grey 08 when
// not selected, accent when selected, grey 04 for both while greyed. It never toggles itself.
class ZRadioButton : public ZButton {
public:
    explicit ZRadioButton(ZRadioButtonType type);

    // Re-applies size, font, fill, glyphs and colours.
    void setProperties(ZRadioButtonType type);
    void setup();
    // Greys both glyphs (or restores their colours); the button still takes touches.
    void setDisabled(bool disabled);

    bool isDisabled = false;

private:
    void setTitleColor();
};

}  // namespace vyn
