#pragma once

#include <memory>

#include "UIKit/Constants/ZConstants.hpp"
#include "uikit/NSLayoutConstraint.hpp"
#include "uikit/UIView.hpp"

namespace vyn {

// The keys of the six stored-constraint slots every view carries as associated objects. A slot holds its
// constraint strongly for the view's life; writing a slot does not deactivate what it held.
struct ZAutoLayout {
    static constexpr const char* myHeightConstraint = "ZAutoLayout.myHeightConstraint";
    static constexpr const char* myWidthConstraint = "ZAutoLayout.myWidthConstraint";
    static constexpr const char* myBottomConstraint = "ZAutoLayout.myBottomConstraint";
    static constexpr const char* myTopConstraint = "ZAutoLayout.myTopConstraint";
    static constexpr const char* myLeadingConstraint = "ZAutoLayout.myLeadingConstraint";
    static constexpr const char* myTrailingConstraint = "ZAutoLayout.myTrailingConstraint";
};

using LayoutConstraint = std::shared_ptr<NSLayoutConstraint>;

LayoutConstraint myHeightConstraint(const UIView& view);
LayoutConstraint myWidthConstraint(const UIView& view);
LayoutConstraint myBottomConstraint(const UIView& view);
LayoutConstraint myTopConstraint(const UIView& view);
LayoutConstraint myLeadingConstraint(const UIView& view);
LayoutConstraint myTrailingConstraint(const UIView& view);
void setMyHeightConstraint(UIView& view, LayoutConstraint constraint);
void setMyWidthConstraint(UIView& view, LayoutConstraint constraint);
void setMyBottomConstraint(UIView& view, LayoutConstraint constraint);
void setMyTopConstraint(UIView& view, LayoutConstraint constraint);
void setMyLeadingConstraint(UIView& view, LayoutConstraint constraint);
void setMyTrailingConstraint(UIView& view, LayoutConstraint constraint);

// The key window's safe-area insets; 0 without a key window.
CGFloat topSafeArea();
CGFloat bottomSafeArea();

// Placing views: one constraint per call, the receiver's autoresizing-mask translation turned off and the
// constraint activated at once. A positive constant is always a gap or an inset, so trailing and bottom
// constants are subtracted.

void setLeadingConstraint(UIView& self, UIView& view, CGFloat constant = 0);
void setTrailingConstraint(UIView& self, UIView& view, CGFloat constant = 0);
void setTrailingLessThanEqualToConstraint(UIView& self, UIView& view, CGFloat constant = 0);
void setTopConstraint(UIView& self, UIView& view, CGFloat constant = 0);
void setBottomConstraint(UIView& self, UIView& view, CGFloat constant = 0);
void setCenterXConstraint(UIView& self, UIView& view, CGFloat constant = 0);
void setCenterXConstraintToTrailing(UIView& self, UIView& view, CGFloat constant = 0);
void setCenterYConstraint(UIView& self, UIView& view, CGFloat constant = 0);
void setAfterView(UIView& self, UIView& view, CGFloat constant = 0);
void setBeforeView(UIView& self, UIView& view, CGFloat constant = 0);
void setBelowView(UIView& self, UIView& view, CGFloat constant = 0);
void setAboveView(UIView& self, UIView& view, CGFloat constant = 0);
void setTopConstraintWithSafeArea(UIView& self, UIView& view, CGFloat constant = 0);
void setBottomConstraintWithSafeArea(UIView& self, UIView& view, CGFloat constant = 0);
void setBottomLessThanEqualToConstraint(UIView& self, UIView& view, CGFloat constant = 0);
void setBelowViewGreaterThanEqualToConstraint(UIView& self, UIView& view, CGFloat constant = 0);
void setAfterViewGreaterThanEqualToConstraint(UIView& self, UIView& view, CGFloat constant = 0);
void setBelowViewGreaterThanEqualTo(UIView& self, UIView& view,
                                    ZConstants::Padding constant = ZConstants::Padding::k0);
void setTopViewGreaterThanEqualTo(UIView& self, UIView& view,
                                  ZConstants::Padding constant = ZConstants::Padding::k0);
void setSameWidthConstraint(UIView& self, UIView& view);
void setSameHeightConstraint(UIView& self, UIView& view);
void setWidthHeightRatio(UIView& self, CGFloat ratio);
void setWidthHeightRatio(UIView& self, ZConstants::IllustrationRatio ratio);
// Replaces (deactivates and removes) the stored width constraint before adding the new one.
void setWidthRatioConstraint(UIView& self, UIView& view, CGFloat ratio, CGFloat constant = 0);

// Size operations: the first call makes the constraint (priority 999 for height and width); later calls
// only change the stored constraint's constant, whatever its relation or second item.
void setHeightConstraint(UIView& self, CGFloat constant);
void setWidthConstraint(UIView& self, CGFloat constant);
void setMinimumHeightConstraint(UIView& self, CGFloat constant);

void setCenterView(UIView& self, UIView& view, CGFloat constant = 0);
void setConstraintEqualTo(UIView& self, UIView& view, CGFloat constant = 0);
void setSameLeadingTrailingConstraints(UIView& self, UIView& view, CGFloat constant = 0);
void setSameConstraintViewBelowView(UIView& self, UIView& view, CGFloat constant = 0);
void setSameConstraintViewAfterView(UIView& self, UIView& view, CGFloat constant = 0);
void setSameWidthAndHeightConstraint(UIView& self, CGFloat constant);

// Change a stored constraint's constant; nothing when the slot is empty.
void updateTopConstraint(UIView& self, CGFloat constant = 0);
void updateBottomConstraint(UIView& self, CGFloat constant = 0);
void updateLeadingConstraint(UIView& self, CGFloat constant = 0);
void updateTrailingConstraint(UIView& self, CGFloat constant = 0);
// The stored width constraint (not the height one) drops to priority 250.
void setLowHeightConstraintPriority(UIView& self);

// Spacing-token variants.
void setLeadingConstraint(UIView& self, UIView& view, ZConstants::Padding padding);
void setTrailingConstraint(UIView& self, UIView& view, ZConstants::Padding padding);
void setTrailingLessThanEqualToConstraint(UIView& self, UIView& view, ZConstants::Padding padding);
void setTopConstraint(UIView& self, UIView& view, ZConstants::Padding padding);
void setBottomConstraint(UIView& self, UIView& view, ZConstants::Padding padding);
void setCenterXConstraint(UIView& self, UIView& view, ZConstants::Padding padding);
void setCenterYConstraint(UIView& self, UIView& view, ZConstants::Padding padding);
void setHeightConstraint(UIView& self, ZConstants::Padding padding);
void setWidthConstraint(UIView& self, ZConstants::Padding padding);
void setMinimumHeightConstraint(UIView& self, ZConstants::Padding padding);
void setAfterView(UIView& self, UIView& view, ZConstants::Padding padding);
void setBeforeView(UIView& self, UIView& view, ZConstants::Padding padding);
void setBelowView(UIView& self, UIView& view, ZConstants::Padding padding);
void setAboveView(UIView& self, UIView& view, ZConstants::Padding padding);
void setCenterView(UIView& self, UIView& view, ZConstants::Padding padding);
void setConstraintEqualTo(UIView& self, UIView& view, ZConstants::Padding padding);
void setSameLeadingTrailingConstraints(UIView& self, UIView& view, ZConstants::Padding padding);
void setSameConstraintViewBelowView(UIView& self, UIView& view, ZConstants::Padding padding);
void setSameConstraintViewAfterView(UIView& self, UIView& view, ZConstants::Padding padding);
void setSameWidthAndHeightConstraint(UIView& self, ZConstants::Padding size);
void setTopConstraintWithSafeArea(UIView& self, UIView& view, ZConstants::Padding padding);
void setBottomConstraintWithSafeArea(UIView& self, UIView& view, ZConstants::Padding padding);
void setBottomLessThanEqualToConstraint(UIView& self, UIView& view, ZConstants::Padding padding);
void setBelowViewGreaterThanEqualToConstraint(UIView& self, UIView& view, ZConstants::Padding padding);
void setAfterViewGreaterThanEqualToConstraint(UIView& self, UIView& view, ZConstants::Padding padding);
void updateTopConstraint(UIView& self, ZConstants::Padding padding);
void updateBottomConstraint(UIView& self, ZConstants::Padding padding);
void updateLeadingConstraint(UIView& self, ZConstants::Padding padding);
void updateTrailingConstraint(UIView& self, ZConstants::Padding padding);

}  // namespace vyn
