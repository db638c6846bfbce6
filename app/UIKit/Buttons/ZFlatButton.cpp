/*
 * Styles a filled button for one of two types and puts its title in capitals. setProperties does
 * the styling both for the constructor and for later switches without touching the title, while
 * the corners are applied on layout.
 */
#include "UIKit/Buttons/ZFlatButton.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZButtonBackgroundColor.hpp"
#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/Fonts/ZFont.hpp"
#include "UIKit/Helper/ViewDecoration.hpp"
#include "foundation/TextCase.hpp"

namespace vyn {

std::optional<ZFlatButtonType> zFlatButtonTypeFromRaw(int raw) {
    // The bounds match the two enumerators, 0 and 1; the cast below would let a 2 through
    // unchecked.
    if (raw < 0 || raw > 1) {
        return std::nullopt;
    }
    return static_cast<ZFlatButtonType>(raw);
}

ZFlatButton::ZFlatButton(ZFlatButtonType type) {
    setProperties(type);
}

void ZFlatButton::setProperties(ZFlatButtonType type) {
    titleLabel().setFont(ZFont::getFontProperties(ZFontType::button1).font);
    setup();
    const bool primary = type == ZFlatButtonType::primary;
    setEnabled(primary);
    setBackgroundColor(primary ? ZButtonBackgroundColor::accent() : ZButtonBackgroundColor::inactive());
    setTitleColor(primary ? ZLabelColor::inverse() : ZLabelColor::inactive(), State::normal);
    setDefaultElevation();
}

void ZFlatButton::setText(std::optional<std::string> text) {
    // An empty optional skips the case change and still reaches ZButton, which then removes the
    // title.
    if (text) {
        text = TextCase::uppercased(*text);
    }
    ZButton::setText(std::move(text));
}

void ZFlatButton::layoutSubviews() {
    ZButton::layoutSubviews();
    addCornerRadiusCornerRadius(*this);
}

void ZFlatButton::setup() {
    setHeightConstraint(*this, value(ZConstants::ButtonHeight::rounded));
    updateConstraints();
    setContentEdgeInsets(UIEdgeInsets{0, 20, 0, 20});
}

}  // namespace vyn
