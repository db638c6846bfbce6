/*
 * Shows an icon as a one-piece attributed string and pins the label to a square of the same size.
 */
#include "UIKit/Labels/ZIconLabel.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZIconColor.hpp"
#include "UIKit/Labels/AttributedStringExtensions.hpp"

namespace vyn {

ZIconLabel::ZIconLabel(const CGRect& frame) : UILabel(frame) {
    setIconColor(ZIconColor::accent());
}

void ZIconLabel::setIconText(ZIcon icon, CGFloat size) {
    setAttributedText(icon, size);
    setSameWidthAndHeightConstraint(*this, size);
}

void ZIconLabel::setIconColor(const UIColor& color) {
    setTextColor(color);
}

void ZIconLabel::setAttributedText(ZIcon icon, CGFloat size) {
    // The qualified call reaches the base setter, which the private overload hides. With a single
    // piece, combineString adds no space and reversing changes nothing.
    UILabel::setAttributedText(
        NSAttributedString(combineString({ZAttributedData(icon, size, ZIconColor::accent())}, true)));
}

}  // namespace vyn
