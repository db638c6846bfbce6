#pragma once

#include <optional>

#include "UIKit/Buttons/ZIconButton.hpp"
#include "UIKit/Constants/ZConstants.hpp"

namespace vyn {

enum class ZNavBarBackButtonType {
    dark = 0,
    light = 1,
    presented = 2,
    normal = 3,
    presentedLight = 4,
    menu = 5,
    settings = 6
};

int rawValue(ZNavBarBackButtonType type);
std::optional<ZNavBarBackButtonType> backButtonTypeFromRaw(int raw);

// The circular glyph button on the left of a bar: back arrow, close cross, gear or plus in one of seven
// looks. Only the light look shows its circle (a white disc with a shadow); the others have a clear fill.
class ZNavBarBackButton : public ZIconButton {
public:
    explicit ZNavBarBackButton(ZNavBarBackButtonType type);

    // The whole look again; the size too, except for the menu type, which keeps the size it had.
    virtual void setType(ZNavBarBackButtonType type);
    // The glyph's colour only.
    virtual void setIconColor(const UIColor& color);
    // A square of the token's side.
    virtual void setup(ZConstants::ButtonHeight height);

    static UIColor color(ZNavBarBackButtonType type);
    // The inset of a first left button of this type from the bar's leading edge.
    static CGFloat leadingConstant(ZNavBarBackButtonType type);

    void layoutSubviews() override;

private:
    void setProperties(ZNavBarBackButtonType type);
};

}  // namespace vyn
