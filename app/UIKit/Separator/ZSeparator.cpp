/*
 * Turns a line's direction into one thickness constraint. Both public thickness setters end in the
 * same private step, the enum one by way of the numeric one, so an override of the numeric setter
 * also receives the enum values.
 */
#include "UIKit/Separator/ZSeparator.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZSeparatorColor.hpp"

namespace vyn {

ZSeparator::ZSeparator(ZSeparatorType type) : ZUIView(CGRect::zero()) {
    setProperties(type);
}

void ZSeparator::setSeparatorColor(const UIColor& color) {
    setBackgroundColor(color);
}

void ZSeparator::setSeparatorThickness(ZConstants::Separator thickness) {
    setSeparatorThickness(rawValue(thickness));
}

void ZSeparator::setSeparatorThickness(CGFloat thickness) {
    setThickness(thickness);
}

void ZSeparator::setProperties(ZSeparatorType type) {
    // Stored first, because setThickness reads it to choose between width and height.
    type_ = type;
    setUserInteractionEnabled(false);
    setBackgroundColor(ZSeparatorColor::primary());
    setThickness(rawValue(ZConstants::Separator::one));
}

void ZSeparator::setThickness(CGFloat thickness) {
    if (type_ == ZSeparatorType::vertical) {
        setWidthConstraint(*this, thickness);
    } else {
        setHeightConstraint(*this, thickness);
    }
}

}  // namespace vyn
