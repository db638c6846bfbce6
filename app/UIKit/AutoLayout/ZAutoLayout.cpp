/*
 * Builds Auto Layout constraints between views and keeps the ones that may need changing later in
 * six named slots on the receiver. The edge, gap and ratio setters go through place, which stores
 * the constraint and then activates it; the centre setters activate theirs without storing it.
 * Fixed and minimum sizes go through sizeTo, which reuses a constraint already in the slot, and
 * the update functions only change the constant of what is stored. Several setters share a slot,
 * so the last one to write it decides what a later update reaches. The overloads taking a Padding
 * turn it into a number and pass it on.
 */
#include "UIKit/AutoLayout/ZAutoLayout.hpp"

#include "uikit/UIApplication.hpp"
#include "uikit/UIWindow.hpp"

namespace vyn {

namespace {

// One step below the required 1000, so a fixed size gives way to a required constraint instead of
// conflicting with it.
constexpr UILayoutPriority sizePriority = 999;
constexpr UILayoutPriority lowPriority = 250;

// Returns a shared handle to the constraint itself, so a change made through it acts on the live
// layout. Null when nothing is stored under the key.
LayoutConstraint slot(const UIView& view, const char* key) {
    const auto* stored = view.associated<LayoutConstraint>(key);
    return stored != nullptr ? *stored : nullptr;
}

void store(UIView& view, const char* key, LayoutConstraint constraint) {
    // A null constraint is written as an empty AnyValue, not as an AnyValue that wraps a null
    // pointer.
    view.setAssociated(key, constraint ? AnyValue(std::move(constraint)) : AnyValue());
}

// Steps shared by every storing operation: translation off, store, read back, activate.
void place(UIView& self, const char* key, LayoutConstraint constraint) {
    // With translation left on, the system would also make constraints from the view's frame, and
    // these would compete with the one placed here.
    self.setTranslatesAutoresizingMaskIntoConstraints(false);
    store(self, key, std::move(constraint));
    // The parameter was moved from in the line above, so the constraint has to be fetched from the
    // slot. Activation needs both views in one hierarchy, so add them to their superviews before
    // calling any setter that relates two views.
    if (auto stored = slot(self, key)) {
        stored->setActive(true);
    }
}

// For constraints that get no slot: the update functions can't reach them, and a second call adds
// another constraint beside the first.
void placeUnstored(UIView& self, const LayoutConstraint& constraint) {
    self.setTranslatesAutoresizingMaskIntoConstraints(false);
    constraint->setActive(true);
}

// Makes or adjusts a height or width. With an empty slot, a height of 44 creates height == 44; a
// following call with 60 finds that constraint and only moves its constant to 60. If the slot
// holds a width tied to another view, a constant of 20 means that view's width plus 20.
void sizeTo(UIView& self, const char* key, CGFloat constant, bool minimum) {
    self.setTranslatesAutoresizingMaskIntoConstraints(false);
    if (auto stored = slot(self, key)) {
        stored->setConstant(constant);
        return;
    }
    // Compares addresses, not text, so callers must pass the ZAutoLayout member itself. Any key
    // other than the height one is treated as width.
    bool height = key == ZAutoLayout::myHeightConstraint;
    auto anchor = height ? self.heightAnchor() : self.widthAnchor();
    store(self, key,
          minimum ? anchor.constraintGreaterThanOrEqualToConstant(constant)
                  : anchor.constraintEqualToConstant(constant));
    if (auto stored = slot(self, key)) {
        // A minimum keeps the default required priority. The priority is set ahead of activation
        // because a required constraint can't become optional while active.
        if (!minimum) {
            stored->setPriority(sizePriority);
        }
        stored->setActive(true);
    }
}

// Uses the constant as given; for trailing and bottom the caller has already turned the sign.
// Translation is switched off even when the slot turns out to be empty.
void update(UIView& self, const char* key, CGFloat constant) {
    self.setTranslatesAutoresizingMaskIntoConstraints(false);
    if (auto stored = slot(self, key)) {
        stored->setConstant(constant);
    }
}

CGFloat pad(ZConstants::Padding padding) {
    return rawValue(padding);
}

// Looked up afresh on each call, so a result kept by the caller doesn't follow a later change of
// window or rotation.
UIEdgeInsets keyWindowInsets() {
    auto window = UIApplication::shared().keyWindow();
    return window ? window->safeAreaInsets() : UIEdgeInsets{};
}

}  // namespace

LayoutConstraint myHeightConstraint(const UIView& view) {
    return slot(view, ZAutoLayout::myHeightConstraint);
}
LayoutConstraint myWidthConstraint(const UIView& view) {
    return slot(view, ZAutoLayout::myWidthConstraint);
}
LayoutConstraint myBottomConstraint(const UIView& view) {
    return slot(view, ZAutoLayout::myBottomConstraint);
}
LayoutConstraint myTopConstraint(const UIView& view) {
    return slot(view, ZAutoLayout::myTopConstraint);
}
LayoutConstraint myLeadingConstraint(const UIView& view) {
    return slot(view, ZAutoLayout::myLeadingConstraint);
}
LayoutConstraint myTrailingConstraint(const UIView& view) {
    return slot(view, ZAutoLayout::myTrailingConstraint);
}
// This setter and its five siblings only write the slot. Unlike place, they neither activate the
// constraint nor touch the view's translation flag.
void setMyHeightConstraint(UIView& view, LayoutConstraint c) {
    store(view, ZAutoLayout::myHeightConstraint, c);
}
void setMyWidthConstraint(UIView& view, LayoutConstraint c) {
    store(view, ZAutoLayout::myWidthConstraint, c);
}
void setMyBottomConstraint(UIView& view, LayoutConstraint c) {
    store(view, ZAutoLayout::myBottomConstraint, c);
}
void setMyTopConstraint(UIView& view, LayoutConstraint c) {
    store(view, ZAutoLayout::myTopConstraint, c);
}
void setMyLeadingConstraint(UIView& view, LayoutConstraint c) {
    store(view, ZAutoLayout::myLeadingConstraint, c);
}
void setMyTrailingConstraint(UIView& view, LayoutConstraint c) {
    store(view, ZAutoLayout::myTrailingConstraint, c);
}

CGFloat topSafeArea() {
    return keyWindowInsets().top;
}
CGFloat bottomSafeArea() {
    return keyWindowInsets().bottom;
}

void setLeadingConstraint(UIView& self, UIView& view, CGFloat constant) {
    place(self, ZAutoLayout::myLeadingConstraint,
          self.leadingAnchor().constraintEqualTo(view.leadingAnchor(), constant));
}
// With a constant of 16 and the other view's trailing edge at x = 300 in a left-to-right layout,
// the receiver ends at 284.
void setTrailingConstraint(UIView& self, UIView& view, CGFloat constant) {
    place(self, ZAutoLayout::myTrailingConstraint,
          self.trailingAnchor().constraintEqualTo(view.trailingAnchor(), -constant));
}
// Sets a limit, not a position: the receiver may end anywhere up to the inset edge. It uses the
// same slot as the equal form, so updateTrailingConstraint moves the limit.
void setTrailingLessThanEqualToConstraint(UIView& self, UIView& view, CGFloat constant) {
    place(self, ZAutoLayout::myTrailingConstraint,
          self.trailingAnchor().constraintLessThanOrEqualTo(view.trailingAnchor(), -constant));
}
void setTopConstraint(UIView& self, UIView& view, CGFloat constant) {
    place(self, ZAutoLayout::myTopConstraint, self.topAnchor().constraintEqualTo(view.topAnchor(), constant));
}
void setBottomConstraint(UIView& self, UIView& view, CGFloat constant) {
    place(self, ZAutoLayout::myBottomConstraint,
          self.bottomAnchor().constraintEqualTo(view.bottomAnchor(), -constant));
}
// The constant is an offset from the other view's centre, not an inset, so its sign is kept: a
// negative one shifts the receiver the opposite way.
void setCenterXConstraint(UIView& self, UIView& view, CGFloat constant) {
    placeUnstored(self, self.centerXAnchor().constraintEqualTo(view.centerXAnchor(), constant));
}
// Puts the receiver's centre on the other view's trailing edge, so with constant 0 half of its
// width lies beyond that edge, as for a badge.
void setCenterXConstraintToTrailing(UIView& self, UIView& view, CGFloat constant) {
    placeUnstored(self, self.centerXAnchor().constraintEqualTo(view.trailingAnchor(), constant));
}
void setCenterYConstraint(UIView& self, UIView& view, CGFloat constant) {
    placeUnstored(self, self.centerYAnchor().constraintEqualTo(view.centerYAnchor(), constant));
}
// Writes the leading slot, the one setLeadingConstraint uses, so updateLeadingConstraint later
// changes this gap.
void setAfterView(UIView& self, UIView& view, CGFloat constant) {
    place(self, ZAutoLayout::myLeadingConstraint,
          self.leadingAnchor().constraintEqualTo(view.trailingAnchor(), constant));
}
void setBeforeView(UIView& self, UIView& view, CGFloat constant) {
    place(self, ZAutoLayout::myTrailingConstraint,
          self.trailingAnchor().constraintEqualTo(view.leadingAnchor(), -constant));
}
void setBelowView(UIView& self, UIView& view, CGFloat constant) {
    place(self, ZAutoLayout::myTopConstraint,
          self.topAnchor().constraintEqualTo(view.bottomAnchor(), constant));
}
// The receiver's bottom sits above the other view's top: with that top at y = 200 and a constant
// of 8, the bottom is at 192. updateBottomConstraint changes the gap with the same sign rule.
void setAboveView(UIView& self, UIView& view, CGFloat constant) {
    place(self, ZAutoLayout::myBottomConstraint,
          self.bottomAnchor().constraintEqualTo(view.topAnchor(), -constant));
}
// Measures from the safe-area guide of the given view, so the layout follows when the insets
// change. topSafeArea, in contrast, gives a plain number for the key window.
void setTopConstraintWithSafeArea(UIView& self, UIView& view, CGFloat constant) {
    place(self, ZAutoLayout::myTopConstraint,
          self.topAnchor().constraintEqualTo(view.safeAreaLayoutGuide().topAnchor(), constant));
}
void setBottomConstraintWithSafeArea(UIView& self, UIView& view, CGFloat constant) {
    place(self, ZAutoLayout::myBottomConstraint,
          self.bottomAnchor().constraintEqualTo(view.safeAreaLayoutGuide().bottomAnchor(), -constant));
}
void setBottomLessThanEqualToConstraint(UIView& self, UIView& view, CGFloat constant) {
    place(self, ZAutoLayout::myBottomConstraint,
          self.bottomAnchor().constraintLessThanOrEqualTo(view.bottomAnchor(), -constant));
}
// The constant is the smallest gap allowed; the receiver may sit lower, so something else must fix
// its exact position.
void setBelowViewGreaterThanEqualToConstraint(UIView& self, UIView& view, CGFloat constant) {
    place(self, ZAutoLayout::myTopConstraint,
          self.topAnchor().constraintGreaterThanOrEqualTo(view.bottomAnchor(), constant));
}
void setAfterViewGreaterThanEqualToConstraint(UIView& self, UIView& view, CGFloat constant) {
    place(self, ZAutoLayout::myLeadingConstraint,
          self.leadingAnchor().constraintGreaterThanOrEqualTo(view.trailingAnchor(), constant));
}
void setBelowViewGreaterThanEqualTo(UIView& self, UIView& view, ZConstants::Padding constant) {
    setBelowViewGreaterThanEqualToConstraint(self, view, pad(constant));
}
void setTopViewGreaterThanEqualTo(UIView& self, UIView& view, ZConstants::Padding constant) {
    place(self, ZAutoLayout::myTopConstraint,
          self.topAnchor().constraintGreaterThanOrEqualTo(view.topAnchor(), pad(constant)));
}
void setSameWidthConstraint(UIView& self, UIView& view) {
    place(self, ZAutoLayout::myWidthConstraint, self.widthAnchor().constraintEqualTo(view.widthAnchor()));
}
void setSameHeightConstraint(UIView& self, UIView& view) {
    place(self, ZAutoLayout::myHeightConstraint, self.heightAnchor().constraintEqualTo(view.heightAnchor()));
}
// Width equals height times ratio: with ratio 1.5 a height of 100 gives a width of 150. The height
// itself must come from another constraint.
void setWidthHeightRatio(UIView& self, CGFloat ratio) {
    place(self, ZAutoLayout::myWidthConstraint,
          self.widthAnchor().constraintEqualToMultiplier(self.heightAnchor(), ratio));
}
void setWidthHeightRatio(UIView& self, ZConstants::IllustrationRatio ratio) {
    setWidthHeightRatio(self, value(ratio));
}
void setWidthRatioConstraint(UIView& self, UIView& view, CGFloat ratio, CGFloat constant) {
    // The old width must be out of force before the new one is activated, or two required widths
    // could contradict each other. With nothing stored, this step is skipped.
    if (auto old = myWidthConstraint(self)) {
        old->setActive(false);
        self.removeConstraint(old.get());
    }
    // The ratio is applied before the constant: for a view 200 wide, ratio 0.5 and constant 10
    // give 110.
    place(self, ZAutoLayout::myWidthConstraint,
          self.widthAnchor().constraintEqualToMultiplier(view.widthAnchor(), ratio, constant));
}

void setHeightConstraint(UIView& self, CGFloat constant) {
    sizeTo(self, ZAutoLayout::myHeightConstraint, constant, false);
}
void setWidthConstraint(UIView& self, CGFloat constant) {
    sizeTo(self, ZAutoLayout::myWidthConstraint, constant, false);
}
// Shares the height slot with setHeightConstraint, so whichever of the two runs first fixes the
// relation, and later calls to either only change its constant.
void setMinimumHeightConstraint(UIView& self, CGFloat constant) {
    sizeTo(self, ZAutoLayout::myHeightConstraint, constant, true);
}

// One constant shifts both axes: 10 puts the receiver's centre 10 points right of and 10 points
// below the other's.
void setCenterView(UIView& self, UIView& view, CGFloat constant) {
    setCenterXConstraint(self, view, constant);
    setCenterYConstraint(self, view, constant);
}
// Insets all four edges, so a constant of 8 makes the receiver 16 points narrower and 16 points
// shorter than the other view.
void setConstraintEqualTo(UIView& self, UIView& view, CGFloat constant) {
    setLeadingConstraint(self, view, constant);
    setTrailingConstraint(self, view, constant);
    setTopConstraint(self, view, constant);
    setBottomConstraint(self, view, constant);
}
void setSameLeadingTrailingConstraints(UIView& self, UIView& view, CGFloat constant) {
    setLeadingConstraint(self, view, constant);
    setTrailingConstraint(self, view, constant);
}
// The constant is only the vertical gap; the side edges line up exactly with the other view.
void setSameConstraintViewBelowView(UIView& self, UIView& view, CGFloat constant) {
    setLeadingConstraint(self, view, 0);
    setTrailingConstraint(self, view, 0);
    setBelowView(self, view, constant);
}
void setSameConstraintViewAfterView(UIView& self, UIView& view, CGFloat constant) {
    setTopConstraint(self, view, 0);
    setBottomConstraint(self, view, 0);
    setAfterView(self, view, constant);
}
// The height carries the number and the width follows it at ratio 1, so a later
// setHeightConstraint resizes both sides.
void setSameWidthAndHeightConstraint(UIView& self, CGFloat constant) {
    setHeightConstraint(self, constant);
    place(self, ZAutoLayout::myWidthConstraint,
          self.widthAnchor().constraintEqualToMultiplier(self.heightAnchor(), 1.0));
}

void updateTopConstraint(UIView& self, CGFloat constant) {
    update(self, ZAutoLayout::myTopConstraint, constant);
}
// The sign is turned to match setBottomConstraint: passing 12 stores -12, which keeps a gap of 12.
void updateBottomConstraint(UIView& self, CGFloat constant) {
    update(self, ZAutoLayout::myBottomConstraint, -constant);
}
void updateLeadingConstraint(UIView& self, CGFloat constant) {
    update(self, ZAutoLayout::myLeadingConstraint, constant);
}
void updateTrailingConstraint(UIView& self, CGFloat constant) {
    update(self, ZAutoLayout::myTrailingConstraint, -constant);
}

void setLowHeightConstraintPriority(UIView& self) {
    self.setTranslatesAutoresizingMaskIntoConstraints(false);
    auto width = myWidthConstraint(self);
    // Translation is already off by the time an empty slot ends the call.
    if (!width) {
        return;
    }
    // A required constraint may not change its priority while active: take it out, change, put it back.
    bool wasActive = width->isActive();
    if (wasActive) {
        width->setActive(false);
    }
    width->setPriority(lowPriority);
    // A constraint that was inactive stays inactive and only carries the new priority.
    if (wasActive) {
        width->setActive(true);
    }
}

// In this and the following overloads, pad's CGFloat result is what selects the numeric version;
// passing the Padding on unchanged would make the function call itself without end.
void setLeadingConstraint(UIView& self, UIView& view, ZConstants::Padding p) {
    setLeadingConstraint(self, view, pad(p));
}
void setTrailingConstraint(UIView& self, UIView& view, ZConstants::Padding p) {
    setTrailingConstraint(self, view, pad(p));
}
void setTrailingLessThanEqualToConstraint(UIView& self, UIView& view, ZConstants::Padding p) {
    setTrailingLessThanEqualToConstraint(self, view, pad(p));
}
void setTopConstraint(UIView& self, UIView& view, ZConstants::Padding p) {
    setTopConstraint(self, view, pad(p));
}
void setBottomConstraint(UIView& self, UIView& view, ZConstants::Padding p) {
    setBottomConstraint(self, view, pad(p));
}
void setCenterXConstraint(UIView& self, UIView& view, ZConstants::Padding p) {
    setCenterXConstraint(self, view, pad(p));
}
void setCenterYConstraint(UIView& self, UIView& view, ZConstants::Padding p) {
    setCenterYConstraint(self, view, pad(p));
}
void setHeightConstraint(UIView& self, ZConstants::Padding p) {
    setHeightConstraint(self, pad(p));
}
void setWidthConstraint(UIView& self, ZConstants::Padding p) {
    setWidthConstraint(self, pad(p));
}
void setMinimumHeightConstraint(UIView& self, ZConstants::Padding p) {
    setMinimumHeightConstraint(self, pad(p));
}
void setAfterView(UIView& self, UIView& view, ZConstants::Padding p) {
    setAfterView(self, view, pad(p));
}
void setBeforeView(UIView& self, UIView& view, ZConstants::Padding p) {
    setBeforeView(self, view, pad(p));
}
void setBelowView(UIView& self, UIView& view, ZConstants::Padding p) {
    setBelowView(self, view, pad(p));
}
void setAboveView(UIView& self, UIView& view, ZConstants::Padding p) {
    setAboveView(self, view, pad(p));
}
void setCenterView(UIView& self, UIView& view, ZConstants::Padding p) {
    setCenterView(self, view, pad(p));
}
void setConstraintEqualTo(UIView& self, UIView& view, ZConstants::Padding p) {
    setConstraintEqualTo(self, view, pad(p));
}
void setSameLeadingTrailingConstraints(UIView& self, UIView& view, ZConstants::Padding p) {
    setSameLeadingTrailingConstraints(self, view, pad(p));
}
void setSameConstraintViewBelowView(UIView& self, UIView& view, ZConstants::Padding p) {
    setSameConstraintViewBelowView(self, view, pad(p));
}
void setSameConstraintViewAfterView(UIView& self, UIView& view, ZConstants::Padding p) {
    setSameConstraintViewAfterView(self, view, pad(p));
}
// Here the token is the length of a side, not a gap.
void setSameWidthAndHeightConstraint(UIView& self, ZConstants::Padding size) {
    setSameWidthAndHeightConstraint(self, pad(size));
}
void setTopConstraintWithSafeArea(UIView& self, UIView& view, ZConstants::Padding p) {
    setTopConstraintWithSafeArea(self, view, pad(p));
}
void setBottomConstraintWithSafeArea(UIView& self, UIView& view, ZConstants::Padding p) {
    setBottomConstraintWithSafeArea(self, view, pad(p));
}
void setBottomLessThanEqualToConstraint(UIView& self, UIView& view, ZConstants::Padding p) {
    setBottomLessThanEqualToConstraint(self, view, pad(p));
}
void setBelowViewGreaterThanEqualToConstraint(UIView& self, UIView& view, ZConstants::Padding p) {
    setBelowViewGreaterThanEqualToConstraint(self, view, pad(p));
}
void setAfterViewGreaterThanEqualToConstraint(UIView& self, UIView& view, ZConstants::Padding p) {
    setAfterViewGreaterThanEqualToConstraint(self, view, pad(p));
}
void updateTopConstraint(UIView& self, ZConstants::Padding p) {
    updateTopConstraint(self, pad(p));
}
// The token goes on with its positive value, since the numeric overload turns the sign; turning it
// here too would undo that.
void updateBottomConstraint(UIView& self, ZConstants::Padding p) {
    updateBottomConstraint(self, pad(p));
}
void updateLeadingConstraint(UIView& self, ZConstants::Padding p) {
    updateLeadingConstraint(self, pad(p));
}
void updateTrailingConstraint(UIView& self, ZConstants::Padding p) {
    updateTrailingConstraint(self, pad(p));
}

}  // namespace vyn
