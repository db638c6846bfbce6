/*
 * Shows a radio or checkbox glyph as the title, registered once for the normal and once for the
 * selected state, so changing the selected flag alone swaps glyph and colour. Greying changes only
 * the colours and is remembered in isDisabled.
 */
#include "UIKit/Buttons/ZRadioButton.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZButtonBackgroundColor.hpp"
#include "UIKit/Color/ZColor.hpp"
#include "UIKit/Color/ZIconColor.hpp"
#include "UIKit/Fonts/ZFont.hpp"
#include "UIKit/Fonts/ZIcon.hpp"

namespace vyn {

std::optional<ZRadioButtonType> zRadioButtonTypeFromRaw(int raw) {
    if (raw < 0 || raw > 1) {
        return std::nullopt;
    }
    return static_cast<ZRadioButtonType>(raw);
}

ZRadioButton::ZRadioButton(ZRadioButtonType type) {
    setProperties(type);
}

void ZRadioButton::setProperties(ZRadioButtonType type) {
    // The same token gives the font size here and the square's side in setup, so the two stay
    // equal.
    const CGFloat size = value(ZConstants::ButtonHeight::radio);
    setup();
    titleLabel().setFont(ZFont::iconFont(size));
    setBackgroundColor(ZButtonBackgroundColor::inverse());
    const bool radio = type == ZRadioButtonType::radio;
    setTitle(value(radio ? ZIcon::radioEmpty : ZIcon::checkEmpty), State::normal);
    setTitle(value(radio ? ZIcon::radioSelected : ZIcon::checkSelected), State::selected);
    // Reads isDisabled, so switching the type keeps a greyed button grey.
    setTitleColor();
}

void ZRadioButton::setup() {
    setSameWidthAndHeightConstraint(*this, value(ZConstants::ButtonHeight::radio));
    updateConstraints();
}

void ZRadioButton::setDisabled(bool disabled) {
    isDisabled = disabled;
    setTitleColor();
}

void ZRadioButton::setTitleColor() {
    // The UIButton prefix is needed because this class's own setTitleColor, without parameters,
    // hides the inherited one.
    UIButton::setTitleColor(isDisabled ? ZColor::phantomgrey04() : ZIconColor::accent(), State::selected);
    UIButton::setTitleColor(isDisabled ? ZColor::phantomgrey04() : ZIconColor::primary(), State::normal);
}

}  // namespace vyn
