#pragma once

#include <optional>

#include "UIKit/Buttons/ZButton.hpp"

namespace vyn {

// primary: enabled, accent fill, white title; disabled: not enabled, light-grey fill, grey title.
enum class ZFlatButtonType { primary = 0, disabled = 1 };

std::optional<ZFlatButtonType> zFlatButtonTypeFromRaw(int raw);

// The filled call-to-action bar: 48 points high, 20-point side insets, an upper-case title, elevation 2
// and 4-point corners. Its look can be switched at any time; the title stays.
class ZFlatButton : public ZButton {
public:
    explicit ZFlatButton(ZFlatButtonType type);

    // Re-applies font, height, insets, enabled flag, fill, title colour and elevation of the type.
    void setProperties(ZFlatButtonType type);
    // The text in capitals (not by the user's locale); no text removes the title.
    void setText(std::optional<std::string> text) override;

    void layoutSubviews() override;

private:
    void setup();
};

}  // namespace vyn
