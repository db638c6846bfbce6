/*
 * Builds a pill in two steps: the constructor sets height, fill, shadow and text colour, then
 * setData puts the stored colours into an attributed title. Corner radius and insets are applied
 * again on each layout pass.
 */
#include "UIKit/Buttons/ZNavBarRightButton.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZButtonBackgroundColor.hpp"
#include "UIKit/Constants/ZConstants.hpp"
#include "UIKit/Helper/ViewDecoration.hpp"
#include "UIKit/Labels/AttributedStringExtensions.hpp"
#include "UIKit/Labels/ZAttributedData.hpp"

namespace vyn {

int rawValue(ZNavBarRightButtonType type) {
    return static_cast<int>(type);
}

std::optional<ZNavBarRightButtonType> rightButtonTypeFromRaw(int raw) {
    // Comparing with the two enumerators keeps other numbers, such as 2, from being cast.
    if (raw == rawValue(ZNavBarRightButtonType::light) || raw == rawValue(ZNavBarRightButtonType::dark)) {
        return static_cast<ZNavBarRightButtonType>(raw);
    }
    return std::nullopt;
}

ZNavBarRightButton::ZNavBarRightButton(ZNavBarRightButtonType type) {
    setProperties(type);
}

void ZNavBarRightButton::setData(ZIcon icon, const std::string& title) {
    setAttributedText(icon, title);
}

void ZNavBarRightButton::setup() {
    setHeightConstraint(*this, value(ZConstants::ButtonHeight::navBarButton));
    updateConstraints();
}

void ZNavBarRightButton::layoutSubviews() {
    ZButton::layoutSubviews();
    // Half the height rounds the ends fully: 40 points give a radius of 20.
    addCornerRadius(*this, frame().size.height / 2);
    setInsets();
}

void ZNavBarRightButton::setAttributedText(ZIcon icon, const std::string& title) {
    // The colours are read when the title is built, so a title already shown would not follow a
    // later change of textColor_.
    const std::vector<ZAttributedData> pieces{
        ZAttributedData(icon, 24, iconColor_, 0),
        ZAttributedData(title, ZFontType::button2, textColor_, 5, false),
    };
    setAttributedTitle(combineString(pieces, true), State::normal);
}

void ZNavBarRightButton::setProperties(ZNavBarRightButtonType type) {
    setup();
    if (type == ZNavBarRightButtonType::dark) {
        setBackgroundColor(ZButtonBackgroundColor::primary());
        textColor_ = ZLabelColor::inverse();
        setElevation(0);
    } else {
        setBackgroundColor(ZButtonBackgroundColor::inverse());
        textColor_ = ZLabelColor::primary();
        setDefaultElevation();
    }
}

void ZNavBarRightButton::setInsets() {
    // The order is top, left, bottom, right: 8 on the left and 12 on the right.
    setContentEdgeInsets({0, rawValue(ZConstants::Padding::k8), 0, rawValue(ZConstants::Padding::k12)});
    setTitleEdgeInsets({0, 0, 0, 0});
}

}  // namespace vyn
