/*
 * Styles a text-only button whose text style is fixed at construction and also decides the case of
 * its title: setProperties stores the style, and each later setText reads it.
 */
#include "UIKit/Buttons/ZGhostButton.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZButtonBackgroundColor.hpp"
#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/Fonts/ZFont.hpp"
#include "foundation/TextCase.hpp"

namespace vyn {

ZGhostButton::ZGhostButton(ZFontType fontType) {
    setProperties(fontType);
}

void ZGhostButton::setText(std::optional<std::string> text) {
    // The optional is tested first, so an absent text goes to the base as it is.
    if (text && fontType_ == ZFontType::button1) {
        text = TextCase::uppercased(*text);
    }
    ZButton::setText(std::move(text));
}

void ZGhostButton::setProperties(ZFontType type) {
    fontType_ = type;
    titleLabel().setFont(ZFont::getFontProperties(type).font);
    setup();
    setEnabled(true);
    setBackgroundColor(ZButtonBackgroundColor::clear());
    setTitleColor(ZLabelColor::accent(), State::normal);
}

void ZGhostButton::setup() {
    setHeightConstraint(*this, value(ZConstants::ButtonHeight::link));
    updateConstraints();
    setContentEdgeInsets(UIEdgeInsets{});
}

}  // namespace vyn
