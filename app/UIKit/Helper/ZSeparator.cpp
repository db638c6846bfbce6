/*
 * Builds a coloured strip whose type, fixed at construction, decides which one of its two
 * dimensions is pinned; the other is left to the constraints of the code that places it.
 */
#include "UIKit/Helper/ZSeparator.hpp"

#include "UIKit/AutoLayout/ZAutoLayout.hpp"
#include "UIKit/Color/ZSeparatorColor.hpp"
#include "UIKit/Constants/ZConstants.hpp"

namespace vyn {

ZSeparator::ZSeparator(ZSeparatorType type) : UIView(CGRect::zero()), type_(type) {
    setUserInteractionEnabled(false);
    setBackgroundColor(ZSeparatorColor::primary());
    CGFloat thickness = rawValue(ZConstants::Separator::one);
    if (type == ZSeparatorType::vertical) {
        setWidthConstraint(*this, thickness);
    } else {
        setHeightConstraint(*this, thickness);
    }
}

}  // namespace vyn
