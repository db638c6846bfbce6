#pragma once

#include "UIKit/Constants/ZConstants.hpp"
#include "uikit/UIStackView.hpp"

namespace vyn {

// Fixed gaps in stacks are spacer views (accessibility identifier "spacer") sized along the stack's axis.
inline constexpr const char* spacerIdentifier = "spacer";

// A gap of `spacing` directly in front of an arranged view, resizing a spacer already standing there. A view
// that is not arranged in this stack leaves it unchanged.
void addSpacingBefore(UIStackView& stack, CGFloat spacing, UIView& view);
void addSpacingAfter(UIStackView& stack, CGFloat spacing, const UIView& view);
// Takes the spacer just in front of the view out of the stack (and hides it); nothing when there is none.
void removeSpacingBefore(UIStackView& stack, const UIView& view);
void removeSpacingAfter(UIStackView& stack, const UIView& view);
// A vertical separator between every two neighbouring arranged views, inset from the stack's top and bottom.
void addVerticalSeparators(UIStackView& stack, ZConstants::Padding topPadding = ZConstants::Padding::k8,
                           ZConstants::Padding bottomPadding = ZConstants::Padding::k8);
// Takes every arranged view out of the stack and the view tree, hiding each.
void removeAll(UIStackView& stack);
// When the superview is a stack that arranges this view: out of the arranged views, out of the tree, hidden.
void removeFromStack(UIView& view);

}  // namespace vyn
