/*
 * Hands out a colour's components and applies the colour to the current drawing context, which is
 * looked up at each call.
 */
#include "uikit/UIColor.hpp"

#include "coregraphics/CGContext.hpp"
#include "uikit/UIGraphics.hpp"

namespace vyn {

bool UIColor::getRed(CGFloat* red, CGFloat* green, CGFloat* blue, CGFloat* alpha) const {
    // Each pointer may be null, so a caller can ask for just the components it wants.
    if (red != nullptr) {
        *red = red_;
    }
    if (green != nullptr) {
        *green = green_;
    }
    if (blue != nullptr) {
        *blue = blue_;
    }
    if (alpha != nullptr) {
        *alpha = alpha_;
    }
    return true;
}

void UIColor::setFill() const {
    if (auto context = UIGraphicsGetCurrentContext()) {
        context->setFillColor(cgColor());
    }
}

void UIColor::setStroke() const {
    if (auto context = UIGraphicsGetCurrentContext()) {
        context->setStrokeColor(cgColor());
    }
}

void UIColor::set() const {
    setFill();
    setStroke();
}

}  // namespace vyn
