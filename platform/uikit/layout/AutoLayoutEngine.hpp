#pragma once

#include <memory>
#include <unordered_map>

#include "uikit/LayoutEngine.hpp"
#include "uikit/layout/LayoutSystem.hpp"

namespace vyn {

// The layout engine views use: it turns active constraints into frames with one incremental solver per
// view tree (see LayoutSystem), kept from pass to pass so that a changed constant or a moved view costs an
// edit, not a rebuild.
//
// `layoutIfNeeded` updates the constraints of the whole tree bottom-up and solves them; a view the solution
// moves marks its superview for layout. Then, from the view asked (or its outermost ancestor that needs
// layout too) down, each marked view takes its subviews' solved frames and runs `layoutSubviews`, and what
// that changes (frames set by code, new subviews) is solved again before its subviews are visited. Views
// not marked keep their frames, so a frame code gave a constraint-placed view stays until its superview is
// laid out again. Fitting sizes use a system of their own per view, so asking for
// one moves nothing on screen. Main thread only.
class AutoLayoutEngine final : public LayoutEngine {
public:
    void layoutIfNeeded(UIView& view) override;
    CGSize fittingSize(UIView& view, CGSize targetSize, UILayoutPriority horizontalPriority,
                       UILayoutPriority verticalPriority) override;

private:
    // The systems by root. Those whose root is gone are dropped once there are twice as many as after the
    // last drop, so that asking for one costs the same however many there are.
    struct Systems {
        std::unordered_map<const UIView*, std::unique_ptr<LayoutSystem>> byRoot;
        std::size_t dropAt = 16;
    };

    static LayoutSystem& systemFor(Systems& systems, UIView& root, LayoutSystem::Mode mode);
    static void solve(LayoutSystem& system);
    static void markMoved(const LayoutSystem& system);
    void layoutTree(LayoutSystem& system, UIView& view);
    static void applyFrames(LayoutSystem& system, const UIView& view);

    Systems trees_;
    Systems fitting_;
    const UIView* passRoot_ = nullptr;
};

}  // namespace vyn
