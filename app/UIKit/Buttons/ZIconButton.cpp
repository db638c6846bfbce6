/*
 * Draws an icon as a title character, so setIcon installs the icon font together with the glyph
 * and its colour.
 */
#include "UIKit/Buttons/ZIconButton.hpp"

#include "UIKit/Fonts/ZFont.hpp"

namespace vyn {

void ZIconButton::setIcon(ZIcon icon, const UIColor& color, CGFloat size) {
    titleLabel().setFont(ZFont::iconFont(size));
    setTitle(value(icon), State::normal);
    setTitleColor(color, State::normal);
}

void ZIconButton::setColor(const UIColor& color) {
    setTitleColor(color, State::normal);
}

}  // namespace vyn
