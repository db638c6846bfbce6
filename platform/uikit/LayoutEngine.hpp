#pragma once

#include <memory>

#include "coregraphics/CGSize.hpp"
#include "uikit/UILayoutPriority.hpp"

namespace vyn {

class NSLayoutConstraint;
class UIView;

// The one place where views get their frames. Views call it from layoutIfNeeded, systemLayoutSizeFitting
// and whenever a constraint or an intrinsic size changes; the engine decides what to recompute.
//
// The built-in engine is the constraint solver (AutoLayoutEngine); tests may put another in its place with
// `install`.
// Main thread only.
class LayoutEngine {
public:
    virtual ~LayoutEngine() = default;

    static LayoutEngine& shared();
    // Replaces the engine in use; nullptr goes back to the built-in one.
    static void install(std::unique_ptr<LayoutEngine> engine);

    // Lays out `view` and its subtree where they are marked for layout.
    virtual void layoutIfNeeded(UIView& view) = 0;
    // The size `view` would take for `targetSize`, honouring its constraints and content.
    virtual CGSize fittingSize(UIView& view, CGSize targetSize, UILayoutPriority horizontalPriority,
                               UILayoutPriority verticalPriority) = 0;
    // A constraint was activated or deactivated, or its constant or priority changed.
    virtual void constraintDidChange(NSLayoutConstraint& constraint);
    virtual void intrinsicContentSizeDidChange(UIView& view);
};

}  // namespace vyn
