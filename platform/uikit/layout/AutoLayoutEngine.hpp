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
// `layoutIfNeeded` lays out the whole tree from its root: constraints are updated bottom-up, solved, and
// frames are written top-down; each marked view's `layoutSubviews` runs once its own frame and its
// subviews' solved frames are in place, and what it changes (frames set by code, new subviews) is solved
// again before its subviews are visited. Fitting sizes use a system of their own per view, so asking for
// one moves nothing on screen. Main thread only.
class AutoLayoutEngine final : public LayoutEngine {
public:
    void layoutIfNeeded(UIView& view) override;
    CGSize fittingSize(UIView& view, CGSize targetSize, UILayoutPriority horizontalPriority,
                       UILayoutPriority verticalPriority) override;

private:
    using Systems = std::unordered_map<const UIView*, std::unique_ptr<LayoutSystem>>;

    static LayoutSystem& systemFor(Systems& systems, UIView& root, LayoutSystem::Mode mode);
    void layoutTree(LayoutSystem& system, UIView& view);
    static void applyFrames(const LayoutSystem& system, const UIView& view);

    Systems trees_;
    Systems fitting_;
    const UIView* passRoot_ = nullptr;
};

}  // namespace vyn
