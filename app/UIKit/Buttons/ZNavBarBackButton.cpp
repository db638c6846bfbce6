/*
 * Turns a type into a glyph button through one table, lookOf, which holds glyph, colours and size
 * for each type. setProperties applies an entry at construction and again on setType, and the
 * static color reads the same entry without a button. Rounding is separate: layoutSubviews derives
 * it from the current height.
 */
#include "UIKit/Buttons/ZNavBarBackButton.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZButtonBackgroundColor.hpp"
#include "UIKit/Helper/ViewDecoration.hpp"

namespace vyn {

namespace {

struct Look {
    ZIcon glyph;
    UIColor glyphColor;
    UIColor fill;
    // Empty means that setProperties leaves the size constraints alone.
    std::optional<ZConstants::ButtonHeight> size;
};

Look lookOf(ZNavBarBackButtonType type) {
    using Height = ZConstants::ButtonHeight;
    switch (type) {
        case ZNavBarBackButtonType::dark:
            return {ZIcon::arrowLeft, ZIconColor::inverse(), ZButtonBackgroundColor::clear(),
                    Height::navBarButtonBig};
        case ZNavBarBackButtonType::light:
            return {ZIcon::arrowLeft, ZIconColor::primary(), ZButtonBackgroundColor::inverse(),
                    Height::navBarButton};
        case ZNavBarBackButtonType::presented:
            return {ZIcon::close, ZIconColor::primary(), ZButtonBackgroundColor::clear(),
                    Height::navBarButtonBig};
        case ZNavBarBackButtonType::normal:
            return {ZIcon::arrowLeft, ZIconColor::primary(), ZButtonBackgroundColor::clear(),
                    Height::navBarButtonBig};
        case ZNavBarBackButtonType::presentedLight:
            return {ZIcon::close, ZIconColor::inverse(), ZButtonBackgroundColor::clear(),
                    Height::navBarButtonBig};
        case ZNavBarBackButtonType::menu:
            return {ZIcon::plus, ZIconColor::primary(), ZButtonBackgroundColor::clear(), std::nullopt};
        case ZNavBarBackButtonType::settings:
            return {ZIcon::setting, ZIconColor::inverse(), ZButtonBackgroundColor::clear(),
                    Height::navBarButtonBig};
    }
    // Reached only for a value outside the enumerators, such as one from an unchecked cast; normal
    // has its own case, so the call goes one level deep.
    return lookOf(ZNavBarBackButtonType::normal);
}

}  // namespace

int rawValue(ZNavBarBackButtonType type) {
    return static_cast<int>(type);
}

std::optional<ZNavBarBackButtonType> backButtonTypeFromRaw(int raw) {
    // Relies on the enumerators running without gaps from dark (0) to settings (6); -1 and 7 give
    // no type.
    if (raw < rawValue(ZNavBarBackButtonType::dark) || raw > rawValue(ZNavBarBackButtonType::settings)) {
        return std::nullopt;
    }
    return static_cast<ZNavBarBackButtonType>(raw);
}

ZNavBarBackButton::ZNavBarBackButton(ZNavBarBackButtonType type) {
    setProperties(type);
}

void ZNavBarBackButton::setType(ZNavBarBackButtonType type) {
    setProperties(type);
}

void ZNavBarBackButton::setIconColor(const UIColor& color) {
    // Lasts until the next setType, which applies the type's own glyph colour again.
    setColor(color);
}

void ZNavBarBackButton::setup(ZConstants::ButtonHeight height) {
    setSameWidthAndHeightConstraint(*this, value(height));
    updateConstraints();
}

UIColor ZNavBarBackButton::color(ZNavBarBackButtonType type) {
    return lookOf(type).glyphColor;
}

CGFloat ZNavBarBackButton::leadingConstant(ZNavBarBackButtonType type) {
    return rawValue(type == ZNavBarBackButtonType::light ? ZConstants::Padding::k8 : ZConstants::Padding::k0);
}

void ZNavBarBackButton::layoutSubviews() {
    ZIconButton::layoutSubviews();
    // Half the height of a square gives a circle, 20 for a 40-point side; it is computed on layout
    // so that it follows a change of size.
    addCornerRadius(*this, frame().size.height / 2);
}

void ZNavBarBackButton::setProperties(ZNavBarBackButtonType type) {
    const Look look = lookOf(type);
    setIcon(look.glyph, look.glyphColor);
    setBackgroundColor(look.fill);
    if (type == ZNavBarBackButtonType::light) {
        setDefaultElevation();
    } else {
        // Clears the shadow that an earlier light look would otherwise leave behind.
        setElevation(0);
    }
    if (look.size) {
        setup(*look.size);
    }
}

}  // namespace vyn
