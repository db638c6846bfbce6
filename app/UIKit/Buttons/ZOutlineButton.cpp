/*
 * Draws a bordered button whose frame and fill are set once in the constructor and whose content
 * comes later through setData. That call clears the image, then builds one attributed string from
 * glyph and text.
 */
#include "UIKit/Buttons/ZOutlineButton.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZButtonBackgroundColor.hpp"
#include "UIKit/Color/ZIconColor.hpp"
#include "UIKit/Color/ZLabelColor.hpp"
#include "UIKit/Helper/ViewDecoration.hpp"
#include "UIKit/Labels/AttributedStringExtensions.hpp"
#include "foundation/Locale.hpp"
#include "foundation/TextCase.hpp"

namespace vyn {

namespace {

constexpr CGFloat glyphSize = 24;
// Passed for the text piece only; the glyph is given no rise.
constexpr CGFloat titleRise = 5;

}  // namespace

ZOutlineButton::ZOutlineButton() {
    setup();
}

void ZOutlineButton::setData(ZIcon icon, const std::string& title) {
    setImage(nullptr, State::normal);
    setAttributedText(icon, title);
}

void ZOutlineButton::setAttributedText(ZIcon icon, const std::string& title) {
    // The current locale decides the capitals, so the same title can come out differently for
    // users of different languages.
    const auto text = combineString({ZAttributedData(icon, glyphSize, ZIconColor::accent()),
                                     ZAttributedData(TextCase::capitalized(title, Locale::current()),
                                                     ZFontType::button2, ZLabelColor::primary(), titleRise)},
                                    true);
    setAttributedTitle(NSAttributedString(text), State::normal);
    // Set along with each title, so an alignment changed in between returns to left.
    setAlignment(ZAlignment::left);
}

void ZOutlineButton::setup() {
    setBackgroundColor(ZButtonBackgroundColor::inverse());
    titleLabel().setContentMode(ContentMode::scaleAspectFit);
    setHeightConstraint(*this, value(ZConstants::ButtonHeight::rounded));
    updateConstraints();
    addBorder(*this, 1, std::nullopt);
    addCornerRadiusCornerRadius(*this);
    setInsets();
}

void ZOutlineButton::setInsets() {
    setContentEdgeInsets(UIEdgeInsets{0, 10, 0, 10});
    setTitleEdgeInsets(UIEdgeInsets{});
}

}  // namespace vyn
